// Zip archives in memory through libzip: reading members with size limits, writing new archives.
#include "platform/zip_archive.h"

#include <cstdio>
#include <ctime>

#include <zip.h>

namespace qm {

namespace {

// Falls back to a fixed text when libzip has no message for the error.
std::string zipErrorText(zip_error_t* err) {
    const char* text = zip_error_strerror(err);
    return text ? text : "unknown zip error";
}

// 2000-01-01 00:00 local time: a fixed member time keeps packages byte-for-byte reproducible.
time_t fixedMemberTime() {
    // mktime reads these fields as local time (years counted from 1900, months from 0), so the
    // stamp depends on the time zone; tm_isdst = -1 lets mktime decide whether daylight saving
    // applies.
    std::tm t{};
    t.tm_year = 100;
    t.tm_mon = 0;
    t.tm_mday = 1;
    t.tm_hour = 12;
    t.tm_isdst = -1;
    return std::mktime(&t);
}

}  // namespace

// Holds the open archive, or null while closed; zip_discard frees it without writing anything
// back.
struct ZipReader::Impl {
    zip_t* archive = nullptr;
    ~Impl() {
        if (archive) zip_discard(archive);
    }
};

ZipReader::ZipReader() : impl_(std::make_unique<Impl>()) {}
ZipReader::~ZipReader() = default;

bool ZipReader::isOpen() const { return impl_->archive != nullptr; }

// Any archive already open is dropped first, so a failed open leaves the reader closed; empty data
// is refused before libzip sees it.
bool ZipReader::open(std::span<const std::uint8_t> bytes, std::string& error) {
    if (impl_->archive) {
        zip_discard(impl_->archive);
        impl_->archive = nullptr;
    }
    if (bytes.empty()) {
        error = "not a zip archive (the data is empty)";
        return false;
    }
    zip_error_t err;
    zip_error_init(&err);
    // Freeing flag 0: libzip never frees the caller's bytes, which is why they must outlive the
    // reader.
    zip_source_t* src = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &err);
    if (!src) {
        error = "not a zip archive: " + zipErrorText(&err);
        zip_error_fini(&err);
        return false;
    }
    // ZIP_CHECKCONS adds consistency checks of the archive. On failure the source still belongs to
    // us and is freed here; on success the archive owns it.
    zip_t* za = zip_open_from_source(src, ZIP_RDONLY | ZIP_CHECKCONS, &err);
    if (!za) {
        error = "not a zip archive: " + zipErrorText(&err);
        zip_source_free(src);
        zip_error_fini(&err);
        return false;
    }
    zip_error_fini(&err);
    impl_->archive = za;
    return true;
}

// Names are taken raw, with no encoding conversion; an entry whose name libzip cannot give is left
// out.
std::vector<std::string> ZipReader::names() const {
    std::vector<std::string> out;
    if (!impl_->archive) return out;
    zip_int64_t n = zip_get_num_entries(impl_->archive, 0);
    for (zip_int64_t i = 0; i < n; ++i) {
        const char* name = zip_get_name(impl_->archive, zip_uint64_t(i), ZIP_FL_ENC_RAW);
        if (name) out.emplace_back(name);
    }
    return out;
}

// False when no archive is open.
bool ZipReader::contains(const std::string& name) const {
    return impl_->archive && zip_name_locate(impl_->archive, name.c_str(), ZIP_FL_ENC_RAW) >= 0;
}

bool ZipReader::read(const std::string& name, std::uint64_t maxBytes, std::vector<std::uint8_t>& out,
                     std::string& error) const {
    if (!impl_->archive) {
        error = "archive is not open";
        return false;
    }
    zip_int64_t index = zip_name_locate(impl_->archive, name.c_str(), ZIP_FL_ENC_RAW);
    if (index < 0) {
        error = "member \"" + name + "\" is not in the archive";
        return false;
    }
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(impl_->archive, zip_uint64_t(index), 0, &st) != 0) {
        error = "member \"" + name + "\": cannot read its directory entry";
        return false;
    }
    // The directory's size is tested only when libzip marks it valid; an unknown size falls
    // through to the bounded read below.
    if ((st.valid & ZIP_STAT_SIZE) && st.size > maxBytes) {
        error = "member \"" + name + "\" is " + std::to_string(st.size) + " bytes, more than the limit of " +
                std::to_string(maxBytes);
        return false;
    }
    zip_file_t* file = zip_fopen_index(impl_->archive, zip_uint64_t(index), 0);
    if (!file) {
        error = "member \"" + name + "\" cannot be opened: " + zipErrorText(zip_get_error(impl_->archive));
        return false;
    }
    // The directory's size is only a hint: read in chunks and stop at the limit.
    std::vector<std::uint8_t> data;
    // The reservation is capped at 1 MiB, so a large size claimed by the directory cannot force a
    // large allocation before any data is read.
    std::uint64_t hint = (st.valid & ZIP_STAT_SIZE) ? st.size : 0;
    data.reserve(static_cast<std::size_t>(hint < (1u << 20) ? hint : (1u << 20)));
    std::uint8_t chunk[65536];
    bool ok = true;
    for (;;) {
        zip_int64_t n = zip_fread(file, chunk, sizeof chunk);
        if (n < 0) {
            error = "member \"" + name + "\" is damaged: " + zipErrorText(zip_file_get_error(file));
            ok = false;
            break;
        }
        if (n == 0) break;
        // Tested before inserting, so data never holds more than maxBytes. With maxBytes 100000,
        // chunks of 65536 and 34464 bytes reach exactly 100000 and pass; one further byte fails.
        if (data.size() + std::uint64_t(n) > maxBytes) {
            error = "member \"" + name + "\" is larger than the limit of " + std::to_string(maxBytes) + " bytes";
            ok = false;
            break;
        }
        data.insert(data.end(), chunk, chunk + n);
    }
    // The member is closed on every path once opened; out changes only on success.
    zip_fclose(file);
    if (!ok) return false;
    out = std::move(data);
    return true;
}

// The archive is built in an in-memory buffer source and its bytes are read back from that buffer
// after closing.
bool writeZipArchive(const std::vector<ZipMember>& members, std::vector<std::uint8_t>& bytes, std::string& error) {
    zip_error_t err;
    zip_error_init(&err);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &err);
    if (!buffer) {
        error = "cannot create a zip archive: " + zipErrorText(&err);
        zip_error_fini(&err);
        return false;
    }
    zip_t* za = zip_open_from_source(buffer, ZIP_TRUNCATE, &err);
    if (!za) {
        error = "cannot create a zip archive: " + zipErrorText(&err);
        zip_source_free(buffer);
        zip_error_fini(&err);
        return false;
    }
    zip_error_fini(&err);
    // The extra reference keeps the buffer alive past zip_close, so every later path must free it
    // once.
    zip_source_keep(buffer);  // the archive's bytes are read from it after zip_close

    const time_t stamp = fixedMemberTime();
    // Abandons the half-built archive and drops the extra buffer reference.
    auto fail = [&](const std::string& what) {
        error = what + ": " + zipErrorText(zip_get_error(za));
        zip_discard(za);
        zip_source_free(buffer);
        return false;
    };
    for (const ZipMember& m : members) {
        // Freeing flag 0: libzip reads m.bytes when the archive is closed, so the members must
        // stay alive until then.
        zip_source_t* data = zip_source_buffer(za, m.bytes.data(), m.bytes.size(), 0);
        if (!data) return fail("cannot add member \"" + m.name + "\"");
        zip_int64_t index = zip_file_add(za, m.name.c_str(), data, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            // A source that zip_file_add did not take is still ours to free.
            zip_source_free(data);
            return fail("cannot add member \"" + m.name + "\"");
        }
        // Deflate at level 9 when compress is set, otherwise stored as is.
        if (zip_set_file_compression(za, zip_uint64_t(index), m.compress ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 9) != 0)
            return fail("cannot set the compression of \"" + m.name + "\"");
        if (zip_file_set_mtime(za, zip_uint64_t(index), stamp, 0) != 0)
            return fail("cannot set the time of \"" + m.name + "\"");
    }
    // A failed zip_close leaves the archive open, so it is discarded here.
    if (zip_close(za) != 0) {
        error = std::string("cannot write the zip archive: ") + zipErrorText(zip_get_error(za));
        zip_discard(za);
        zip_source_free(buffer);
        return false;
    }

    // Size is found by seeking to the end; an empty result skips the read.
    std::vector<std::uint8_t> out;
    bool ok = zip_source_open(buffer) == 0;
    if (ok) {
        ok = zip_source_seek(buffer, 0, SEEK_END) == 0;
        zip_int64_t size = ok ? zip_source_tell(buffer) : -1;
        ok = ok && size >= 0 && zip_source_seek(buffer, 0, SEEK_SET) == 0;
        if (ok) {
            out.resize(static_cast<std::size_t>(size));
            ok = size == 0 || zip_source_read(buffer, out.data(), zip_uint64_t(size)) == size;
        }
        zip_source_close(buffer);
    }
    zip_source_free(buffer);
    if (!ok) {
        error = "cannot read back the zip archive that was written";
        return false;
    }
    bytes = std::move(out);
    return true;
}

}  // namespace qm

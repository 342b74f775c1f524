// Reading, checking and writing ".dxg" data packages (zip archive + manifest + PNG and WAV members).
#include "platform/data_package.h"

#include <map>
#include <set>

#include "common/file_io.h"
#include "platform/package_manifest.h"
#include "platform/png_codec.h"
#include "platform/zip_archive.h"

namespace qm {

namespace {

std::string itemRef(const char* kind, const std::string& name, int line) {
    return std::string(kind) + " \"" + name + "\" (manifest.txt line " + std::to_string(line) + "): ";
}

// Reads each member once, however many items name it, and keeps the total within the limit.
class MemberCache {
public:
    // Holds a reference to the reader, so the cache must not outlive it.
    explicit MemberCache(const ZipReader& zip) : zip_(zip) {}

    // A hit returns the bytes read before. A miss checks that the member exists, reads it capped
    // at kMaxMemberBytes, adds its size to the running total and fails once the total exceeds
    // kMaxPackageMemberBytes. The returned pointer stays valid as more members are added, because
    // std::map does not move its elements.
    const std::vector<std::uint8_t>* get(const std::string& file, std::string& error) {
        auto it = members_.find(file);
        if (it != members_.end()) return &it->second;
        if (!zip_.contains(file)) {
            error = "member \"" + file + "\" is missing from the archive";
            return nullptr;
        }
        std::vector<std::uint8_t> bytes;
        if (!zip_.read(file, kMaxMemberBytes, bytes, error)) return nullptr;
        total_ += bytes.size();
        if (total_ > kMaxPackageMemberBytes) {
            error = "the members add up to more than " + std::to_string(kMaxPackageMemberBytes) + " bytes";
            return nullptr;
        }
        return &members_.emplace(file, std::move(bytes)).first->second;
    }

private:
    const ZipReader& zip_;
    // Keyed by member file name. Several items naming one file share one entry.
    std::map<std::string, std::vector<std::uint8_t>> members_;
    // Bytes of distinct members read so far. Cache hits add nothing.
    std::uint64_t total_ = 0;
};

// A pattern of 0 passes here, since the range is 0..picture side. Skip offsets may be negative,
// down to -kMaxPictureSide.
bool checkPictureItem(const PictureItem& p, std::string& error) {
    if (p.width <= 0 || p.height <= 0 || p.width > kMaxPictureSide || p.height > kMaxPictureSide) {
        error = "size " + std::to_string(p.width) + " x " + std::to_string(p.height) + " is out of range";
        return false;
    }
    if (p.pixels.size() != std::size_t(p.width) * std::size_t(p.height)) {
        error = "has " + std::to_string(p.pixels.size()) + " pixels for a size of " + std::to_string(p.width) +
                " x " + std::to_string(p.height);
        return false;
    }
    if (p.patternWidth < 0 || p.patternHeight < 0 || p.patternWidth > p.width || p.patternHeight > p.height) {
        error = "pattern " + std::to_string(p.patternWidth) + " x " + std::to_string(p.patternHeight) +
                " does not fit the picture";
        return false;
    }
    if (p.skipWidth < -kMaxPictureSide || p.skipWidth > kMaxPictureSide || p.skipHeight < -kMaxPictureSide ||
        p.skipHeight > kMaxPictureSide) {
        error = "skip offsets are out of range";
        return false;
    }
    return true;
}

// Allows 1..255 bytes with no space, control byte or 0x7F. Bytes at 0x80 and above pass, so UTF-8
// names are kept.
bool plainName(const std::string& name) {
    if (name.empty() || name.size() > 255) return false;
    for (char c : name) {
        unsigned char u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7F) return false;
    }
    return true;
}

// A member file name made from an item name: letters, digits, '-', '_' and '.' kept, the rest '_'.
std::string memberFileFor(const std::string& name, const char* extension, int index, std::set<std::string>& used) {
    // Each byte outside ASCII letters, digits, '-' and '_' becomes '_', so "red tile" gives
    // "red_tile.png".
    std::string base;
    for (char c : name) {
        bool keep = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
        base += keep ? c : '_';
    }
    // An empty name would otherwise give a bare extension.
    if (base.empty()) base = "item";
    std::string file = base + extension;
    auto lower = [](std::string s) {
        for (char& c : s)
            if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
        return s;
    };
    // Names that differ only in letter case would clash when extracted on some file systems.
    if (used.count(lower(file))) file = base + "-" + std::to_string(index) + extension;
    // The lowercased name is recorded, so a later "Tile" after "tile" at index 3 becomes
    // "Tile-3.png".
    used.insert(lower(file));
    return file;
}

// Reads a package; without `decode` its pictures keep their sizes but no pixels and its sounds
// are not read.
bool readPackage(std::span<const std::uint8_t> bytes, DataPackage& out, std::string& error, bool decode) {
    // The size is checked before the archive is opened at all.
    if (bytes.size() > kMaxPackageFileBytes) {
        error = "package is larger than " + std::to_string(kMaxPackageFileBytes) + " bytes";
        return false;
    }
    ZipReader zip;
    if (!zip.open(bytes, error)) return false;
    const std::string manifestName(kManifestName);
    if (!zip.contains(manifestName)) {
        error = "the archive has no member \"manifest.txt\"";
        return false;
    }
    std::vector<std::uint8_t> manifestBytes;
    // The manifest is read with its own cap, kMaxManifestBytes, rather than through the member
    // cache.
    if (!zip.read(manifestName, kMaxManifestBytes, manifestBytes, error)) return false;
    PackageManifest manifest;
    std::string_view text(reinterpret_cast<const char*>(manifestBytes.data()), manifestBytes.size());
    if (!parseManifest(text, manifest, error)) return false;

    DataPackage result;
    // One cache serves pictures and sounds, so the byte limit covers both together.
    MemberCache members(zip);
    std::uint64_t totalPixels = 0;
    result.pictures.items.reserve(manifest.pictures.size());
    for (const ManifestPicture& mp : manifest.pictures) {
        const std::string ref = itemRef("picture", mp.name, mp.line);
        std::string why;
        const std::vector<std::uint8_t>* png = members.get(mp.file, why);
        if (!png) {
            error = ref + why;
            return false;
        }
        int w = 0, h = 0;
        // Only the PNG's dimensions are read here, so the size and pattern limits are checked
        // before any decoding.
        if (!pngSize(*png, w, h)) {
            error = ref + "member \"" + mp.file + "\" is not a PNG file";
            return false;
        }
        // Sizes out of range are not counted here. They are refused below, by the no-decode check
        // or by decodePng's own limits. The pixel total counts each item, even when items share a
        // member.
        if (w > 0 && h > 0 && w <= kMaxPictureSide && h <= kMaxPictureSide) {
            totalPixels += std::uint64_t(w) * std::uint64_t(h);
            if (totalPixels > kMaxPackagePixels) {
                error = ref + "the pictures add up to more than " + std::to_string(kMaxPackagePixels) + " pixels";
                return false;
            }
            if (mp.patternWidth > w || mp.patternHeight > h) {
                error = ref + "pattern " + std::to_string(mp.patternWidth) + " x " + std::to_string(mp.patternHeight) +
                        " is larger than the picture (" + std::to_string(w) + " x " + std::to_string(h) + ")";
                return false;
            }
        }
        DecodedImage image;
        // Without decoding, the item keeps only its size, and its pixel vector stays empty.
        if (!decode) {
            if (w <= 0 || h <= 0 || w > kMaxPictureSide || h > kMaxPictureSide) {
                error = ref + "member \"" + mp.file + "\": size " + std::to_string(w) + " x " + std::to_string(h) +
                        " is out of range";
                return false;
            }
            image.width = w;
            image.height = h;
        } else if (!decodePng(*png, image, why, kMaxPictureSide, kMaxPackagePixels)) {
            error = ref + "member \"" + mp.file + "\": " + why;
            return false;
        }
        PictureItem item;
        item.name = mp.name;
        item.width = image.width;
        item.height = image.height;
        // A manifest pattern of 0 means the whole picture: 0 with a 120-wide picture gives 120.
        item.patternWidth = mp.patternWidth > 0 ? mp.patternWidth : image.width;
        item.patternHeight = mp.patternHeight > 0 ? mp.patternHeight : image.height;
        item.skipWidth = mp.skipWidth;
        item.skipHeight = mp.skipHeight;
        item.transparent = mp.transparent;
        item.pixels = std::move(image.pixels);
        result.pictures.items.push_back(std::move(item));
    }
    result.sounds.items.reserve(manifest.sounds.size());
    for (const ManifestSound& ms : manifest.sounds) {
        // Without decoding, the loop ends before reading any WAV member, so `out` gets no sounds.
        if (!decode) break;
        const std::string ref = itemRef("sound", ms.name, ms.line);
        std::string why;
        const std::vector<std::uint8_t>* wav = members.get(ms.file, why);
        if (!wav) {
            error = ref + why;
            return false;
        }
        SoundItem item;
        item.name = ms.name;
        item.maxCopies = ms.maxCopies;
        if (!parseWav(*wav, item, why)) {
            error = ref + "member \"" + ms.file + "\": " + why;
            return false;
        }
        // The item keeps the raw WAV bytes as well as what parseWav filled in.
        item.wav = *wav;
        result.sounds.items.push_back(std::move(item));
    }
    // The result is assembled locally, so `out` is replaced only when every item was read.
    out = std::move(result);
    return true;
}

}  // namespace

bool readDataPackage(std::span<const std::uint8_t> bytes, DataPackage& out, std::string& error) {
    return readPackage(bytes, out, error, true);
}

// readWholeFile's errors pass through as they are. Errors from the package itself get the path
// prefix.
bool loadDataPackage(const std::string& path, DataPackage& out, std::string& error) {
    std::vector<std::uint8_t> bytes;
    if (!readWholeFile(path, bytes, error, kMaxPackageFileBytes)) return false;
    std::string why;
    if (!readDataPackage(bytes, out, why)) {
        error = path + ": " + why;
        return false;
    }
    return true;
}

// Reads the package without decoding, giving picture names, sizes and patterns but no pixels.
bool loadPictureSizes(const std::string& path, PictureList& out, std::string& error) {
    std::vector<std::uint8_t> bytes;
    if (!readWholeFile(path, bytes, error, kMaxPackageFileBytes)) return false;
    DataPackage package;
    std::string why;
    if (!readPackage(bytes, package, why, false)) {
        error = path + ": " + why;
        return false;
    }
    out = std::move(package.pictures);
    return true;
}

bool writeDataPackage(const DataPackage& package, std::vector<std::uint8_t>& bytes, std::string& error) {
    if (package.pictures.count() > kMaxPackagePictures || package.sounds.count() > kMaxPackageSounds) {
        error = "too many items for one package";
        return false;
    }
    PackageManifest manifest;
    std::vector<ZipMember> members;
    // The manifest member comes first with empty bytes. They are filled in near the end, once the
    // manifest text is known. The third field is true for the manifest and for sounds, and false
    // for PNGs.
    members.push_back({std::string(kManifestName), {}, true});
    // Seeded with the manifest's name, so no item's file can take it.
    std::set<std::string> usedFiles{std::string(kManifestName)};
    for (int i = 0; i < package.pictures.count(); ++i) {
        const PictureItem& p = package.pictures.items[std::size_t(i)];
        std::string why;
        if (!checkPictureItem(p, why)) {
            // Indexes in these messages count from 0, unlike the manifest line numbers when
            // reading.
            error = "picture " + std::to_string(i) + " \"" + p.name + "\": " + why;
            return false;
        }
        if (!plainName(p.name)) {
            error = "picture " + std::to_string(i) + ": name \"" + p.name + "\" is empty or has spaces or control characters";
            return false;
        }
        ManifestPicture mp;
        mp.name = p.name;
        mp.file = memberFileFor(p.name, ".png", i, usedFiles);
        mp.patternWidth = p.patternWidth;
        mp.patternHeight = p.patternHeight;
        mp.skipWidth = p.skipWidth;
        mp.skipHeight = p.skipHeight;
        mp.transparent = p.transparent;
        ZipMember m{mp.file, {}, false};  // PNG is compressed already: stored, so it reads fast
        if (!encodePng(p.width, p.height, p.pixels, m.bytes, why)) {
            error = "picture " + std::to_string(i) + " \"" + p.name + "\": " + why;
            return false;
        }
        members.push_back(std::move(m));
        manifest.pictures.push_back(std::move(mp));
    }
    for (int i = 0; i < package.sounds.count(); ++i) {
        const SoundItem& s = package.sounds.items[std::size_t(i)];
        // The WAV is parsed only to check it. The probe is thrown away, and s.wav is written
        // unchanged.
        SoundItem probe;
        std::string why;
        if (!parseWav(s.wav, probe, why)) {
            error = "sound " + std::to_string(i) + " \"" + s.name + "\": " + why;
            return false;
        }
        if (!plainName(s.name)) {
            error = "sound " + std::to_string(i) + ": name \"" + s.name + "\" is empty or has spaces or control characters";
            return false;
        }
        ManifestSound ms;
        ms.name = s.name;
        ms.file = memberFileFor(s.name, ".wav", i, usedFiles);
        ms.maxCopies = s.maxCopies;
        members.push_back({ms.file, s.wav, true});
        manifest.sounds.push_back(std::move(ms));
    }
    // The manifest is produced from the items, then parsed back: names with whitespace, duplicate
    // names and out-of-range numbers are refused here rather than written.
    std::string text = formatManifest(manifest);
    PackageManifest check;
    // The parse result is discarded. Only its refusal matters.
    if (!parseManifest(text, check, error)) {
        error = "the items cannot be written: " + error;
        return false;
    }
    // Fills the placeholder added first with the checked manifest text.
    members[0].bytes.assign(text.begin(), text.end());
    return writeZipArchive(members, bytes, error);
}

}  // namespace qm

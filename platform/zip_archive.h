// Zip archives in memory through libzip: reading members with size limits, writing new archives.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace qm {

// A read-only view of a zip archive held in memory. The bytes must outlive the reader.
class ZipReader {
public:
    ZipReader();
    ~ZipReader();
    ZipReader(const ZipReader&) = delete;
    ZipReader& operator=(const ZipReader&) = delete;

    bool open(std::span<const std::uint8_t> bytes, std::string& error);
    bool isOpen() const;

    // Names of every member, in archive order.
    std::vector<std::string> names() const;
    bool contains(const std::string& name) const;
    // Reads a member whole. Refuses members larger than maxBytes, whatever size the archive
    // claims for them: the data is read through a bounded buffer.
    bool read(const std::string& name, std::uint64_t maxBytes, std::vector<std::uint8_t>& out,
              std::string& error) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

struct ZipMember {
    std::string name;
    std::vector<std::uint8_t> bytes;
    bool compress = true;  // false stores the bytes as they are (for data that is compressed already)
};

// Builds a zip archive of the members in the order given, with a fixed time stamp so that the
// same members always give the same bytes.
bool writeZipArchive(const std::vector<ZipMember>& members, std::vector<std::uint8_t>& bytes, std::string& error);

}  // namespace qm

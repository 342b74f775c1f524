// Reading a text file's lines one at a time.
#pragma once

#include <string_view>

namespace qm {

// The lines of a text, ended by LF or CR LF (the last one may have no ending), numbered from 1.
class TextLines {
public:
    explicit TextLines(std::string_view text) : rest_(text) {}

    // The next line, without its ending; false when there is none left.
    bool next(std::string_view& line) {
        if (rest_.empty()) return false;
        const std::size_t end = rest_.find('\n');
        line = rest_.substr(0, end);
        rest_ = end == std::string_view::npos ? std::string_view() : rest_.substr(end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        ++number_;
        return true;
    }
    // The number of the line `next` gave last; 0 before the first.
    int number() const { return number_; }

private:
    std::string_view rest_;
    int number_ = 0;
};

}  // namespace qm

// SPDX-License-Identifier: MIT
#pragma once

// An output stream buffer that records what is written into a fixed array,
// and where each flush fell. It never allocates, so it can stand in for
// standard output while allocations are counted or made to fail.

#include <array>
#include <cstddef>
#include <streambuf>
#include <string_view>

namespace lista::support {

class RecordingBuffer : public std::streambuf {
public:
    RecordingBuffer() { setp(text_.data(), text_.data() + text_.size()); }

    [[nodiscard]] std::string_view text() const { return {pbase(), written()}; }

    // True when every line end is followed at once by a flush, no flush
    // falls anywhere else, and nothing is left after the last line end.
    [[nodiscard]] bool lines_end_with_flush() const {
        const std::string_view written_text = text();
        std::size_t flush = 0;
        for (std::size_t at = 0; at < written_text.size(); ++at) {
            if (written_text[at] != '\n') {
                continue;
            }
            if (flush == flush_count_ || flushes_.at(flush) != at + 1) {
                return false;
            }
            ++flush;
        }
        return flush == flush_count_ && (written_text.empty() || written_text.back() == '\n');
    }

protected:
    int sync() override {
        if (flush_count_ == flushes_.size()) {
            return -1;
        }
        flushes_.at(flush_count_++) = written();
        return 0;
    }

private:
    [[nodiscard]] std::size_t written() const { return static_cast<std::size_t>(pptr() - pbase()); }

    std::array<char, 8192> text_{};
    std::array<std::size_t, 512> flushes_{};
    std::size_t flush_count_ = 0;
};

}  // namespace lista::support

// Line and word access to an exchange text. The cursor walks the buffer and never moves or copies
// the rest of the text, so reading a file is linear in its size.
#pragma once

#include "core/Types.h"

#include <cstddef>
#include <string_view>

namespace velmar {

class ExchangeCursor {
public:
    explicit ExchangeCursor(std::string_view text) : text_(text) {}

    bool AtEnd() const { return pos_ >= text_.size(); }
    // Bytes not yet consumed.
    std::size_t Remaining() const { return text_.size() - pos_; }
    // The characters before the first CR or LF, or the whole rest when there is none.
    std::string_view FirstLine() const;
    // Consumes the first line and its line end (CR LF, a single CR or a single LF).
    void DropLine();

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

// After blanks and tabs, the characters up to the next blank or tab; empty for a blank line.
std::string_view FirstWord(std::string_view line);
// Removes the first word and the one blank or tab after it; blanks before the word go with it.
void DropWord(std::string_view& line);
// Blanks and tabs removed at both ends.
std::string_view TrimBlanks(std::string_view text);

// Leading blanks, an optional sign, then digits; a word without digits gives 0. Values beyond 32
// bits saturate; values in the unsigned 32-bit range wrap, so a number written unsigned comes back.
i32 ParseExchangeInt(std::string_view word);
// The same with an optional fraction and exponent.
double ParseExchangeDecimal(std::string_view word);

// Takes the first word of the line as a number and drops it.
i32 NextInt(std::string_view& line);
double NextDecimal(std::string_view& line);

} // namespace velmar

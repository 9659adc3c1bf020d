// The project title is the one free text of a data file, and it is 8-bit
// text: files of earlier versions hold it in the Windows-1252 code page,
// files this program wrote hold UTF-8 (plain ASCII is both). The window shows
// it as the characters it stands for and writes an edited title back in the
// encoding it was read in, so that a title is never turned into U+FFFD.
#pragma once

#include <string>
#include <string_view>

namespace orvex::frontend {

bool IsUtf8(std::string_view bytes);

// 8-bit text as UTF-8: valid UTF-8 as it is, anything else read as
// Windows-1252 (every byte stands for a character, so nothing is lost).
std::string EightBitText(std::string_view bytes);
// The title's characters, as EightBitText.
inline std::string TitleText(std::string_view stored) { return EightBitText(stored); }

// The bytes to store for the title `text` (UTF-8) that replaces `stored`: the
// stored bytes themselves when the text is what they show; Windows-1252 when
// the stored title was Windows-1252 and every character has a byte there;
// otherwise UTF-8.
std::string TitleBytes(std::string_view text, std::string_view stored);

}  // namespace orvex::frontend

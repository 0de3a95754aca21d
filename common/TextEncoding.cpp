/*
 * Converts between the bytes of a stored file and the text the program works on. The mark at the
 * start of a file selects the form; UTF-16 is turned into UTF-8 code point by code point on the
 * way in and back on the way out. One parser, utf8At, serves both the validity test, where
 * surrogates are refused, and the way out to UTF-16, where they are accepted. Bytes that are not
 * UTF-8 fall back to Windows-1252.
 */
#include "TextEncoding.h"

#include <cstdint>
#include <optional>

namespace zum {

namespace {

struct CodePoint {
    std::uint32_t value;
    std::size_t length;  // bytes it takes
};

// The UTF-8 sequence at `i`, or nothing when the bytes there are not one. Surrogates are
// taken only when asked for: they are the three-byte form of a lone UTF-16 surrogate.
std::optional<CodePoint> utf8At(std::string_view bytes, std::size_t i, bool surrogates) {
    // i must be inside the text. The high bits of this first byte tell how many continuation bytes
    // follow.
    const auto c = static_cast<unsigned char>(bytes[i]);
    if (c < 0x80) return CodePoint{c, 1};
    std::size_t extra;
    std::uint32_t cp;
    if ((c & 0xE0) == 0xC0) {
        extra = 1;
        cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
        extra = 2;
        cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
        extra = 3;
        cp = c & 0x07;
    } else {
        // A continuation byte without a lead (0x80 to 0xBF) or a byte from 0xF8 up cannot start a
        // sequence.
        return std::nullopt;
    }
    // i + extra is the index of the last byte needed, so a sequence cut off by the end of the text
    // is refused before it is read.
    if (i + extra >= bytes.size()) return std::nullopt;
    for (std::size_t k = 1; k <= extra; ++k) {
        const auto cc = static_cast<unsigned char>(bytes[i + k]);
        if ((cc & 0xC0) != 0x80) return std::nullopt;
        // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        cp = (cp << 6) | (cc & 0x3F);
    }
    // Overlong forms and values past U+10FFFF are not UTF-8.
    static constexpr std::uint32_t minimum[] = {0, 0x80, 0x800, 0x10000};
    // The table is indexed by the number of continuation bytes: C0 80 decodes to 0, below the 0x80
    // a two-byte form must reach.
    if (cp < minimum[extra] || cp > 0x10FFFF) return std::nullopt;
    if (!surrogates && cp >= 0xD800 && cp <= 0xDFFF) return std::nullopt;
    return CodePoint{cp, extra + 1};
}

// Windows-1252 0x80..0x9F; the five unassigned bytes map to the C1 code points as Windows does.
constexpr std::uint16_t kHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Only 0x80 to 0x9F need the table: 0x80 becomes U+20AC, while 0xE9 is already its own code point.
std::uint32_t windows1252(unsigned char c) {
    return (c >= 0x80 && c < 0xA0) ? kHighControls[c - 0x80] : c;
}

// Surrogates are not refused here; fromUtf16 relies on that to keep a lone one as three bytes. cp
// must not exceed 0x10FFFF.
void appendUtf8(std::string& out, std::uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LEMark = "\xFF\xFE";
constexpr std::string_view kUtf16BEMark = "\xFE\xFF";

std::string fromUtf16(std::string_view bytes, bool bigEndian) {
    const auto unitAt = [&](std::size_t i) -> std::uint32_t {
        const auto a = static_cast<unsigned char>(bytes[i]);
        const auto b = static_cast<unsigned char>(bytes[i + 1]);
        return bigEndian ? (a << 8 | b) : (b << 8 | a);
    };
    std::string out;
    out.reserve(bytes.size());
    std::size_t i = 0;
    for (; i + 1 < bytes.size(); i += 2) {
        std::uint32_t cp = unitAt(i);
        // i + 3 is the last byte of the following unit, so a high surrogate at the very end is not
        // paired with bytes past the text.
        if (cp >= 0xD800 && cp < 0xDC00 && i + 3 < bytes.size()) {
            const std::uint32_t low = unitAt(i + 2);
            if (low >= 0xDC00 && low < 0xE000) {
                // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. The extra step then
                // skips the low half, which would otherwise be written again as a lone surrogate.
                cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                i += 2;
            }
        }
        appendUtf8(out, cp);
    }
    if (i < bytes.size()) appendUtf8(out, 0xFFFD);  // half a character at the end
    return out;
}

// The mark is written first, so even an empty text yields two bytes.
std::string toUtf16(std::string_view text, bool bigEndian) {
    std::string out(bigEndian ? kUtf16BEMark : kUtf16LEMark);
    out.reserve(2 + text.size() * 2);
    const auto put = [&](std::uint32_t unit) {
        const char high = static_cast<char>(unit >> 8), low = static_cast<char>(unit & 0xFF);
        out += bigEndian ? high : low;
        out += bigEndian ? low : high;
    };
    for (std::size_t i = 0; i < text.size();) {
        std::uint32_t cp;
        // Surrogates are accepted so that ED A0 BD goes back to the single unit D83D it was read
        // from.
        if (const auto seq = utf8At(text, i, true)) {
            cp = seq->value;
            i += seq->length;
        } else {
            // Only this one byte is taken as Windows-1252; the scan tries UTF-8 again at the next
            // one.
            cp = windows1252(static_cast<unsigned char>(text[i]));
            ++i;
        }
        if (cp >= 0x10000) {
            // The reverse of the pairing in fromUtf16: 0x1F600 less 0x10000 is 0xF600, whose upper
            // bits give D83D and lower ten bits DE00.
            put(0xD800 + ((cp - 0x10000) >> 10));
            put(0xDC00 + ((cp - 0x10000) & 0x3FF));
        } else {
            put(cp);
        }
    }
    return out;
}

}  // namespace

bool isValidUtf8(std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size();) {
        const auto seq = utf8At(bytes, i, false);
        if (!seq) return false;
        i += seq->length;
    }
    return true;
}

std::string displayText(std::string_view bytes) {
    // The choice is made for the whole text: a single invalid byte has every byte read as
    // Windows-1252, valid sequences included.
    if (isValidUtf8(bytes)) return std::string(bytes);
    std::string out;
    out.reserve(bytes.size() * 2);
    for (const char c : bytes) appendUtf8(out, windows1252(static_cast<unsigned char>(c)));
    return out;
}

StoredText decodeStoredText(std::string bytes) {
    const std::string_view all(bytes);
    if (all.starts_with(kUtf8Mark)) {
        // `all` looks into `bytes`, so it must not be used after this erase.
        bytes.erase(0, kUtf8Mark.size());
        return {std::move(bytes), TextForm::Utf8WithMark};
    }
    if (all.starts_with(kUtf16LEMark)) return {fromUtf16(all.substr(2), false), TextForm::Utf16LE};
    if (all.starts_with(kUtf16BEMark)) return {fromUtf16(all.substr(2), true), TextForm::Utf16BE};
    return {std::move(bytes), TextForm::Plain};
}

std::string encodeStoredText(std::string text, TextForm form) {
    switch (form) {
        case TextForm::Plain:
            return text;
        case TextForm::Utf8WithMark:
            return text.insert(0, kUtf8Mark);
        case TextForm::Utf16LE:
            return toUtf16(text, false);
        case TextForm::Utf16BE:
            return toUtf16(text, true);
    }
    // Reached only with a value that is none of the enumerators.
    return text;
}

}  // namespace zum

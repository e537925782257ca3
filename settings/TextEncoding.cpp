/*
 * Turns the bytes of a text file into UTF-8 text and back, keeping what a write needs to give the
 * same bytes again. DecodeText looks at the byte order mark: a UTF-16 file, little- or big-endian,
 * is decoded unit by unit into UTF-8 with a trailing odd byte kept apart, and a UTF-8 file loses
 * only its mark. EncodeText takes back the text, encoding and odd byte that DecodeText returned,
 * and rebuilds the mark, the UTF-16 units and the odd byte. A lone surrogate in a UTF-16 file
 * survives the round trip in its three-byte form, which EncodeText recognises.
 */
#include "settings/TextEncoding.h"

#include "platform/Utf8.h"

namespace tenvik {
namespace {

// These are the marks DecodeText detects and EncodeText writes back. The two UTF-16 marks differ
// in their first byte, so the order of their checks does not matter.
constexpr std::string_view Utf8Bom = "\xEF\xBB\xBF";
constexpr std::string_view Utf16LeBom = "\xFF\xFE";
constexpr std::string_view Utf16BeBom = "\xFE\xFF";
// This stands in for each byte EncodeText can read neither as UTF-8 nor as a lone surrogate.
constexpr char32_t ReplacementCharacter = 0xFFFD;

bool IsHighSurrogate(char32_t unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool IsLowSurrogate(char32_t unit)
{
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// Any value below 0x110000, surrogates included.
void AppendUtf8(std::string& out, char32_t c)
{
    const auto byte = [](char32_t bits) { return static_cast<char>(bits); };
    // One to four bytes, chosen by the size of the value. For example, 0xE9 takes the two-byte
    // branch: 0xC0 | 3 and 0x80 | 0x29 give C3 A9.
    if (c < 0x80) {
        out += byte(c);
    } else if (c < 0x800) {
        out += byte(0xC0 | (c >> 6));
        out += byte(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += byte(0xE0 | (c >> 12));
        out += byte(0x80 | ((c >> 6) & 0x3F));
        out += byte(0x80 | (c & 0x3F));
    } else {
        out += byte(0xF0 | (c >> 18));
        out += byte(0x80 | ((c >> 12) & 0x3F));
        out += byte(0x80 | ((c >> 6) & 0x3F));
        out += byte(0x80 | (c & 0x3F));
    }
}

// Writes one 16-bit unit, high byte first when bigEndian. Callers split values above 0xFFFF into a
// surrogate pair before calling it.
void AppendUtf16(std::string& out, char32_t unit, bool bigEndian)
{
    const char high = static_cast<char>(unit >> 8);
    const char low = static_cast<char>(unit & 0xFF);
    out += bigEndian ? high : low;
    out += bigEndian ? low : high;
}

DecodedText DecodeUtf16(std::string_view bytes, TextEncoding encoding)
{
    const bool bigEndian = encoding == TextEncoding::Utf16Be;
    const auto unitAt = [&](std::size_t i) {
        const auto first = static_cast<unsigned char>(bytes[i]);
        const auto second = static_cast<unsigned char>(bytes[i + 1]);
        return static_cast<char32_t>(bigEndian ? (first << 8 | second) : (second << 8 | first));
    };
    DecodedText decoded;
    decoded.encoding = encoding;
    // Rounds the length down to even so that every unit has both of its bytes. An odd last byte
    // goes to oddByte below, for EncodeText to append unchanged.
    const std::size_t whole = bytes.size() & ~std::size_t{1};
    // This is only an estimate, one and a half bytes per unit: 10 bytes give 5 units and 7
    // reserved bytes. The string grows past it when needed.
    decoded.text.reserve(whole / 2 * 3 / 2);
    for (std::size_t i = 0; i < whole; i += 2) {
        const char32_t unit = unitAt(i);
        // A high unit joins the next one only when that is a low unit inside the even part. D83D
        // then DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. Any other unit, lone
        // surrogates included, is written as it stands.
        if (IsHighSurrogate(unit) && i + 2 < whole && IsLowSurrogate(unitAt(i + 2))) {
            AppendUtf8(decoded.text, 0x10000 + ((unit - 0xD800) << 10) + (unitAt(i + 2) - 0xDC00));
            i += 2;
        } else {
            AppendUtf8(decoded.text, unit);
        }
    }
    decoded.oddByte = bytes.substr(whole);
    return decoded;
}

// The three-byte form of a lone surrogate (ED A0 80 to ED BF BF), or nothing.
char32_t SurrogateAt(std::string_view text)
{
    // Returns 0 for no match, which no surrogate can be. For example, ED A0 80 gives 0xD000 |
    // 0x800 = 0xD800.
    if (text.size() < 3 || static_cast<unsigned char>(text[0]) != 0xED)
        return 0;
    const auto second = static_cast<unsigned char>(text[1]);
    const auto third = static_cast<unsigned char>(text[2]);
    if (second < 0xA0 || second > 0xBF || !IsUtf8Continuation(third))
        return 0;
    return 0xD000 | static_cast<char32_t>((second & 0x3F) << 6) | (third & 0x3F);
}

char32_t CodePointOf(std::string_view character)
{
    const auto byte = [&](std::size_t i) { return static_cast<char32_t>(static_cast<unsigned char>(character[i])); };
    // The length comes from Utf8CharacterLength. Each case masks off the lead byte's marker bits,
    // and each continuation byte adds six bits.
    switch (character.size()) {
    case 1:
        return byte(0);
    case 2:
        return (byte(0) & 0x1F) << 6 | (byte(1) & 0x3F);
    case 3:
        return (byte(0) & 0x0F) << 12 | (byte(1) & 0x3F) << 6 | (byte(2) & 0x3F);
    default:
        return (byte(0) & 0x07) << 18 | (byte(1) & 0x3F) << 12 | (byte(2) & 0x3F) << 6 | (byte(3) & 0x3F);
    }
}

} // namespace

DecodedText DecodeText(std::string bytes)
{
    const std::string_view view{bytes};
    // Each UTF-16 mark is dropped before decoding. Bytes with no mark are kept as UTF-8 text, with
    // the encoding a default DecodedText holds.
    if (view.starts_with(Utf16LeBom))
        return DecodeUtf16(view.substr(Utf16LeBom.size()), TextEncoding::Utf16Le);
    if (view.starts_with(Utf16BeBom))
        return DecodeUtf16(view.substr(Utf16BeBom.size()), TextEncoding::Utf16Be);
    DecodedText decoded;
    if (view.starts_with(Utf8Bom)) {
        decoded.encoding = TextEncoding::Utf8WithBom;
        // Only the mark is erased; the rest of the bytes is moved into the result.
        bytes.erase(0, Utf8Bom.size());
    }
    decoded.text = std::move(bytes);
    return decoded;
}

std::string EncodeText(std::string_view text, TextEncoding encoding, std::string_view oddByte)
{
    // Both UTF-8 forms go out as the text, with or without the mark; only UTF-16 is re-encoded
    // below.
    switch (encoding) {
    case TextEncoding::Utf8:
        return std::string{text};
    case TextEncoding::Utf8WithBom:
        return std::string{Utf8Bom}.append(text);
    case TextEncoding::Utf16Le:
    case TextEncoding::Utf16Be:
        break;
    }
    const bool bigEndian = encoding == TextEncoding::Utf16Be;
    std::string out{bigEndian ? Utf16BeBom : Utf16LeBom};
    // Two output bytes per input byte covers every branch. One ASCII byte gives one unit, a two-,
    // three- or four-byte sequence gives one or two units, and a lone surrogate's three bytes give
    // one.
    out.reserve(out.size() + 2 * text.size() + oddByte.size());
    while (!text.empty()) {
        const std::size_t length = Utf8CharacterLength(text);
        if (length > 0) {
            const char32_t c = CodePointOf(text.substr(0, length));
            // For example, 0x1F600 less 0x10000 is 0xF600, giving high D800 + 0x3D and low DC00 +
            // 0x200.
            if (c >= 0x10000) {
                AppendUtf16(out, 0xD800 + ((c - 0x10000) >> 10), bigEndian);
                AppendUtf16(out, 0xDC00 + ((c - 0x10000) & 0x3FF), bigEndian);
            } else {
                AppendUtf16(out, c, bigEndian);
            }
            text.remove_prefix(length);
        } else if (const char32_t surrogate = SurrogateAt(text)) {
            AppendUtf16(out, surrogate, bigEndian);
            text.remove_prefix(3);
        } else {
            // Anything else costs one byte and gives one U+FFFD, so the loop always moves forward.
            AppendUtf16(out, ReplacementCharacter, bigEndian);
            text.remove_prefix(1);
        }
    }
    // The odd byte goes last, where DecodeUtf16 found it.
    return out.append(oddByte);
}

} // namespace tenvik

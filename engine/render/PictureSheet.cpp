/*
 * Turns a sheet's text into picture descriptions and back, and fetches one picture's pixels from
 * the binary file beside it. Encoding and decoding walk the fields through one shared visitor,
 * which keeps their order the same. Read() decodes the text, derives the path of the pixel file
 * and checks that file's length. ReadPixels() depends on that path and unpacks a single block from
 * the file.
 */
#include "engine/render/PictureSheet.h"

#include <fmt/format.h>
#include <algorithm>
#include <charconv>
#include <fstream>
#include <iomanip>
#include <sstream>
#include <stdexcept>

namespace engine::inline render {
namespace {

/// Calls `visit` with every stored value of a picture, in the order of the file.
template <class Picture, class Visit>
void VisitValues(Picture& picture, Visit visit) {
    const auto each = [&](auto& vector) {
        for (int i = 0; i < vector.length(); ++i) visit(vector[i]);
    };
    // The file holds bare values without field names, so changing this list or its order makes
    // sheets written before it unreadable or wrongly read.
    visit(picture.name);
    visit(picture.parent);
    visit(picture.hidden);
    each(picture.pixelSize);
    visit(picture.dataOffset);
    visit(picture.dataSize);
    visit(picture.opaque);
    each(picture.inkMin);
    each(picture.inkMax);
    each(picture.size);
    each(picture.pivot);
    each(picture.border);
    each(picture.position);
    visit(picture.rotation);
}

/// Reads back the values that Encode() wrote, as a stream would but without its locale, which costs a room full of
/// sheets tens of milliseconds. A value that is not there or not whole marks the reader as failed.
class SheetReader {
public:
    explicit SheetReader(std::string_view text) : rest(text) {}

    bool AtEnd() {
        SkipSpace();
        return rest.empty();
    }
    bool Failed() const { return failed; }

    std::string_view Word() {
        SkipSpace();
        // At the last word no space is found, and substr() then takes all that is left.
        const std::string_view word = rest.substr(0, rest.find_first_of(SPACE));
        rest.remove_prefix(word.size());
        return word;
    }

    /// As std::quoted() wrote it.
    void Read(std::string& text) {
        SkipSpace();
        text.clear();
        if (rest.empty() || rest.front() != '"') return Fail();
        for (std::size_t i = 1; i < rest.size(); ++i) {
            // A backslash gives the next character as it is, so "a\"b" is read as a"b and does not
            // end at the inner quote.
            if (rest[i] == '\\' && i + 1 < rest.size()) {
                text += rest[++i];
            } else if (rest[i] == '"') {
                rest.remove_prefix(i + 1);
                return;
            } else {
                text += rest[i];
            }
        }
        Fail();
    }

    // Encode() writes a flag as 0 or 1, and from_chars() does not take a bool, so it goes through
    // an int; a 2 fails.
    void Read(bool& flag) {
        int number = 0;
        Read(number);
        if (number != 0 && number != 1) Fail();
        flag = number == 1;
    }

    template <class Number>
    void Read(Number& number) {
        const std::string_view word = Word();
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
        // The number must fill its word: for an int, 12 passes, but 12.5 stops at the point and
        // fails. Numbers out of range fail too.
        if (word.empty() || error != std::errc() || end != word.data() + word.size()) Fail();
    }

private:
    static constexpr std::string_view SPACE = " \t\n\r";

    // If only spaces are left, the search gives npos, which min() turns into the whole length.
    void SkipSpace() { rest.remove_prefix(std::min(rest.size(), rest.find_first_not_of(SPACE))); }
    void Fail() {
        failed = true;
        // With nothing left, the reads that follow fail as well, so Decode() needs to ask only
        // once per picture.
        rest = {};
    }

    std::string_view rest;
    bool failed = false;
};

}  // namespace

PictureSheet PictureSheet::Read(const std::filesystem::path& file) {
    std::ifstream stream(file);
    if (!stream) throw std::runtime_error(fmt::format("{}: cannot be read", file.string()));
    std::ostringstream text;
    text << stream.rdbuf();
    PictureSheet sheet = Decode(text.view());
    sheet.pixelsFile = std::filesystem::path(file).replace_extension(PIXELS_SUFFIX);
    // The pixels are read at the first draw; a file that is missing or cut short is found here, before play begins.
    std::size_t end = 0;
    // The furthest end of any block: blocks of 500 bytes at 0 and 300 at 500 need a file of 800. A
    // sheet of markers alone gives 0 and needs no pixel file.
    for (const SheetPicture& picture : sheet.pictures) end = std::max(end, picture.dataOffset + picture.dataSize);
    std::error_code error;
    const std::uintmax_t size = end > 0 ? std::filesystem::file_size(sheet.pixelsFile, error) : 0;
    // On an error the size is the largest number of its type and would pass the comparison, so the
    // error is tested first.
    if (end > 0 && (error || size < end)) {
        throw std::runtime_error(fmt::format("{}: is missing or cut short", sheet.pixelsFile.string()));
    }
    return sheet;
}

PictureSheet PictureSheet::Decode(std::string_view text) {
    PictureSheet sheet;
    SheetReader reader(text);
    while (!reader.AtEnd()) {
        const bool isPicture = reader.Word() == "picture";
        VisitValues(sheet.pictures.emplace_back(), [&](auto& value) { reader.Read(value); });
        if (!isPicture || reader.Failed()) throw std::runtime_error("a damaged picture sheet");
    }
    return sheet;
}

std::string PictureSheet::Encode() const {
    std::ostringstream stream;
    for (const SheetPicture& picture : pictures) {
        stream << "picture";
        VisitValues(picture, [&](const auto& value) {
            if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string>) {
                stream << ' ' << std::quoted(value);
            } else {
                // Fractions get the stream's default six significant digits, so 1234.567 is
                // written as 1234.57.
                stream << ' ' << value;
            }
        });
        stream << '\n';
    }
    return std::move(stream).str();
}

Image PictureSheet::ReadPixels(const SheetPicture& picture) const {
    // A marker has no block, not even a header, and Decompress() would throw on it.
    if (picture.dataSize == 0) return {};
    std::ifstream stream(pixelsFile, std::ios::binary);
    std::string bytes(picture.dataSize, '\0');
    stream.seekg(static_cast<std::streamoff>(picture.dataOffset)).read(bytes.data(), std::ssize(bytes));
    // A stream that failed to open ignores the seek and the read, so this one test covers all
    // three, and a short read too.
    if (!stream) throw std::runtime_error(fmt::format("{}: cannot be read", pixelsFile.string()));
    return Image::Decompress(bytes);
}

const SheetPicture* PictureSheet::Find(std::string_view name) const {
    // The first of equal names wins. The pointer leads into `pictures` and holds only while that
    // vector is unchanged.
    const auto found = std::ranges::find(pictures, name, &SheetPicture::name);
    return found == pictures.end() ? nullptr : &*found;
}

PictureName PictureName::Split(std::string_view name) {
    // Split at the first mark, so "a#b#c" gives "a" and "b#c". Without a mark the part is empty,
    // which is the name of the whole drawing. Both halves are views into `name` and must not
    // outlive its text.
    const std::size_t mark = name.find('#');
    if (mark == std::string_view::npos) return {name, {}};
    return {name.substr(0, mark), name.substr(mark + 1)};
}

}  // namespace engine::inline render

// Checks the committed art files byte by byte: the window code embeds them as
// they are, so a wrong container (extra frames, a short colour table, a PNG
// inside the icon, an opaque background) would only show up on screen.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#ifndef BRAWLVEX_ASSETS_DIR
#error "BRAWLVEX_ASSETS_DIR must name the assets directory"
#endif

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes readAsset(const std::string& name) {
    const std::string path = std::string(BRAWLVEX_ASSETS_DIR) + "/" + name;
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open " + path);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Bounds-checked little-endian reader: a truncated file must fail the test, not crash it.
class Reader {
public:
    explicit Reader(const Bytes& bytes, std::size_t pos = 0) : bytes_(bytes), pos_(pos) {}
    std::uint8_t u8() {
        need(1);
        return bytes_[pos_++];
    }
    std::uint16_t u16() {
        const auto lo = u8();
        const auto hi = u8();
        return static_cast<std::uint16_t>(lo | (hi << 8));
    }
    std::uint32_t u32() {
        const std::uint32_t lo = u16();
        const std::uint32_t hi = u16();
        return lo | (hi << 16);
    }
    void skip(std::size_t n) {
        need(n);
        pos_ += n;
    }
    bool atEnd() const { return pos_ == bytes_.size(); }

private:
    void need(std::size_t n) const {
        if (bytes_.size() - pos_ < n) throw std::runtime_error("file ends early");
    }
    const Bytes& bytes_;
    std::size_t pos_;
};

// GIF LZW: variable-width codes, least significant bit first, clear and end codes.
Bytes lzwDecode(const Bytes& data, int minCodeSize, std::size_t expected) {
    if (minCodeSize < 2 || minCodeSize > 8) throw std::runtime_error("bad LZW code size");
    const int clear = 1 << minCodeSize;
    const int end = clear + 1;
    std::vector<int> prefix(4096, -1);
    std::vector<std::uint8_t> suffix(4096, 0);
    std::vector<std::uint8_t> first(4096, 0);
    for (int i = 0; i < clear; ++i) {
        suffix[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
        first[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
    }
    int width = minCodeSize + 1;
    int next = end + 1;
    int previous = -1;
    std::uint32_t bits = 0;
    int bitCount = 0;
    std::size_t pos = 0;
    Bytes out;
    Bytes chain;

    auto emit = [&](int code) {
        chain.clear();
        for (int c = code; c != -1; c = prefix[static_cast<std::size_t>(c)])
            chain.push_back(suffix[static_cast<std::size_t>(c)]);
        out.insert(out.end(), chain.rbegin(), chain.rend());
    };

    for (;;) {
        while (bitCount < width) {
            if (pos >= data.size()) throw std::runtime_error("LZW data ends without an end code");
            bits |= static_cast<std::uint32_t>(data[pos++]) << bitCount;
            bitCount += 8;
        }
        const int code = static_cast<int>(bits & ((1u << width) - 1u));
        bits >>= width;
        bitCount -= width;

        if (code == clear) {
            width = minCodeSize + 1;
            next = end + 1;
            previous = -1;
            continue;
        }
        if (code == end) break;
        if (previous == -1) {
            if (code >= clear) throw std::runtime_error("LZW starts with a non-literal code");
            emit(code);
        } else if (code < next) {
            emit(code);
            if (next < 4096) {
                prefix[static_cast<std::size_t>(next)] = previous;
                suffix[static_cast<std::size_t>(next)] = first[static_cast<std::size_t>(code)];
                first[static_cast<std::size_t>(next)] = first[static_cast<std::size_t>(previous)];
                ++next;
            }
        } else if (code == next && next < 4096) {
            // The code being defined right now: previous string plus its own first byte.
            prefix[static_cast<std::size_t>(next)] = previous;
            suffix[static_cast<std::size_t>(next)] = first[static_cast<std::size_t>(previous)];
            first[static_cast<std::size_t>(next)] = first[static_cast<std::size_t>(previous)];
            ++next;
            emit(code);
        } else {
            throw std::runtime_error("LZW code out of range");
        }
        previous = code;
        if (next == (1 << width) && width < 12) ++width;
        if (out.size() > expected) throw std::runtime_error("LZW data holds more pixels than the frame");
    }
    return out;
}

struct Gif {
    std::string signature;
    int screenWidth = 0;
    int screenHeight = 0;
    bool globalTable = false;
    int globalTableSize = 0;
    Bytes globalColours;  // RGB triples
    int frames = 0;
    int left = -1, top = -1, width = 0, height = 0;
    bool localTable = false;
    bool interlaced = false;
    int controlBlocksBeforeFrame = 0;
    bool transparentFlag = false;
    int transparentIndex = -1;
    Bytes pixels;  // the first frame, decoded
};

void skipSubBlocks(Reader& r) {
    for (std::uint8_t n = r.u8(); n != 0; n = r.u8()) r.skip(n);
}

Gif parseGif(const Bytes& bytes) {
    Gif gif;
    Reader r(bytes);
    for (int i = 0; i < 6; ++i) gif.signature.push_back(static_cast<char>(r.u8()));
    gif.screenWidth = r.u16();
    gif.screenHeight = r.u16();
    const std::uint8_t flags = r.u8();
    r.skip(2);  // background index, aspect ratio
    gif.globalTable = (flags & 0x80) != 0;
    if (gif.globalTable) {
        gif.globalTableSize = 2 << (flags & 0x07);
        for (int i = 0; i < gif.globalTableSize * 3; ++i) gif.globalColours.push_back(r.u8());
    }
    for (;;) {
        const std::uint8_t kind = r.u8();
        if (kind == 0x3B) break;
        if (kind == 0x21) {
            const std::uint8_t label = r.u8();
            if (label == 0xF9 && gif.frames == 0) {
                if (r.u8() != 4) throw std::runtime_error("graphic control block of the wrong size");
                const std::uint8_t gce = r.u8();
                r.skip(2);  // delay
                const std::uint8_t index = r.u8();
                ++gif.controlBlocksBeforeFrame;
                gif.transparentFlag = (gce & 0x01) != 0;
                gif.transparentIndex = index;
                if (r.u8() != 0) throw std::runtime_error("graphic control block not terminated");
            } else {
                skipSubBlocks(r);
            }
        } else if (kind == 0x2C) {
            ++gif.frames;
            const int left = r.u16();
            const int top = r.u16();
            const int width = r.u16();
            const int height = r.u16();
            const std::uint8_t imageFlags = r.u8();
            if (imageFlags & 0x80) r.skip(static_cast<std::size_t>(3 * (2 << (imageFlags & 0x07))));
            const int minCodeSize = r.u8();
            Bytes data;
            for (std::uint8_t n = r.u8(); n != 0; n = r.u8())
                for (int i = 0; i < n; ++i) data.push_back(r.u8());
            if (gif.frames == 1) {
                gif.left = left;
                gif.top = top;
                gif.width = width;
                gif.height = height;
                gif.localTable = (imageFlags & 0x80) != 0;
                gif.interlaced = (imageFlags & 0x40) != 0;
                gif.pixels = lzwDecode(data, minCodeSize, static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
            }
        } else {
            throw std::runtime_error("unknown GIF block " + std::to_string(kind));
        }
    }
    if (!r.atEnd()) throw std::runtime_error("bytes after the GIF trailer");
    return gif;
}

struct GifCase {
    const char* file;
    int width;
    int height;
};

void PrintTo(const GifCase& c, std::ostream* os) { *os << c.file; }

const GifCase kGifs[] = {
    {"portrait.gif", 113, 128}, {"lion.gif", 150, 94},   {"orc.gif", 130, 109},
    {"fire_devil.gif", 124, 128}, {"dragon.gif", 143, 130}, {"demon.gif", 136, 160},
};

// The same pictures for screens with a device pixel ratio of 2: twice as wide and tall.
const GifCase kGifs2x[] = {
    {"portrait@2x.gif", 226, 256}, {"lion@2x.gif", 300, 188},   {"orc@2x.gif", 260, 218},
    {"fire_devil@2x.gif", 248, 256}, {"dragon@2x.gif", 286, 260}, {"demon@2x.gif", 272, 320},
};

class GifAsset : public ::testing::TestWithParam<GifCase> {
protected:
    Gif load() const { return parseGif(readAsset(GetParam().file)); }
};

TEST_P(GifAsset, HeaderHasTheSizeAndAFullColourTable) {
    const Gif gif = load();
    EXPECT_EQ(gif.signature, "GIF89a");  // 87a has no transparency
    EXPECT_EQ(gif.screenWidth, GetParam().width);
    EXPECT_EQ(gif.screenHeight, GetParam().height);
    EXPECT_TRUE(gif.globalTable);
    EXPECT_EQ(gif.globalTableSize, 256);
    EXPECT_EQ(gif.globalColours.size(), 256u * 3u);
}

TEST_P(GifAsset, HoldsExactlyOneFrameCoveringTheScreen) {
    const Gif gif = load();
    EXPECT_EQ(gif.frames, 1);
    EXPECT_EQ(gif.left, 0);
    EXPECT_EQ(gif.top, 0);
    EXPECT_EQ(gif.width, GetParam().width);
    EXPECT_EQ(gif.height, GetParam().height);
    EXPECT_FALSE(gif.localTable) << "the frame must use the 256-colour global table";
    EXPECT_FALSE(gif.interlaced) << "rows would be stored out of order";
    ASSERT_EQ(gif.pixels.size(), static_cast<std::size_t>(gif.width) * static_cast<std::size_t>(gif.height))
        << "image data does not decode to one index per pixel";
}

TEST_P(GifAsset, BackgroundAroundTheCreatureIsTransparent) {
    const Gif gif = load();
    EXPECT_EQ(gif.controlBlocksBeforeFrame, 1) << "one graphic control block must precede the frame";
    ASSERT_TRUE(gif.transparentFlag);
    const int w = gif.width;
    const int h = gif.height;
    ASSERT_EQ(gif.pixels.size(), static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    auto at = [&](int x, int y) { return static_cast<int>(gif.pixels[static_cast<std::size_t>(y * w + x)]); };

    EXPECT_EQ(at(0, 0), gif.transparentIndex) << "top-left";
    EXPECT_EQ(at(w - 1, 0), gif.transparentIndex) << "top-right";
    EXPECT_EQ(at(0, h - 1), gif.transparentIndex) << "bottom-left";
    EXPECT_EQ(at(w - 1, h - 1), gif.transparentIndex) << "bottom-right";

    // The creature must be there and fill a fair part of the frame, with open
    // background round it: neither an empty frame nor a flattened rectangle.
    std::size_t drawn = 0;
    for (const std::uint8_t p : gif.pixels)
        if (p != gif.transparentIndex) ++drawn;
    const std::size_t total = gif.pixels.size();
    EXPECT_GT(drawn * 5, total) << "less than a fifth of the frame is drawn";
    EXPECT_LT(drawn * 5, total * 4) << "less than a fifth of the frame is transparent";
}

// "lion@2x.gif" becomes "lion_2x": test names take letters, digits and underscores only.
std::string testName(const std::string& file) {
    std::string name = file.substr(0, file.find('.'));
    for (char& c : name)
        if (c == '@') c = '_';
    return name;
}

std::string gifCaseName(const ::testing::TestParamInfo<GifCase>& param) { return testName(param.param.file); }

INSTANTIATE_TEST_SUITE_P(Art, GifAsset, ::testing::ValuesIn(kGifs), gifCaseName);
INSTANTIATE_TEST_SUITE_P(Art2x, GifAsset, ::testing::ValuesIn(kGifs2x), gifCaseName);

// The window icon: ICONDIR, one entry, then a 4-bit BMP (colour bitmap twice as
// tall as the icon, then a 16-colour palette, the colour rows and the AND mask).
struct Icon {
    // ICONDIR and its entry
    int reserved = -1, type = 0, count = 0;
    int entryWidth = 0, entryHeight = 0, entryColours = 0, entryReserved = -1, entryPlanes = -1, entryBits = 0;
    std::uint32_t size = 0, offset = 0;
    std::size_t fileSize = 0;
    // BITMAPINFOHEADER
    std::uint32_t headerSize = 0, compression = 0, coloursUsed = 0;
    std::int32_t bitmapWidth = 0, bitmapHeight = 0;
    int planes = 0, bits = 0;
    Bytes palette;  // 16 blue, green, red, unused entries
    Bytes colourRows;
    Bytes maskRows;

    int side = 0;
    // Rows are padded to whole 32-bit words.
    std::size_t colourStride() const { return static_cast<std::size_t>((side * 4 + 31) / 32 * 4); }
    std::size_t maskStride() const { return static_cast<std::size_t>((side + 31) / 32 * 4); }

    // Rows are stored bottom-up; x and y here count from the top-left.
    std::size_t row(int y) const { return static_cast<std::size_t>(side - 1 - y); }
    bool masked(int x, int y) const {
        return (maskRows[row(y) * maskStride() + static_cast<std::size_t>(x / 8)] & (0x80 >> (x % 8))) != 0;
    }
    int index(int x, int y) const {
        const std::uint8_t pair = colourRows[row(y) * colourStride() + static_cast<std::size_t>(x / 2)];
        return x % 2 == 0 ? pair >> 4 : pair & 0x0F;
    }
    // 0 red, 1 green, 2 blue of a pixel's palette entry.
    int channel(int x, int y, int rgb) const { return palette[static_cast<std::size_t>(index(x, y) * 4 + (2 - rgb))]; }
};

Icon parseIcon(const Bytes& bytes) {
    Icon icon;
    icon.fileSize = bytes.size();
    Reader r(bytes);
    icon.reserved = r.u16();
    icon.type = r.u16();
    icon.count = r.u16();
    icon.entryWidth = r.u8();
    icon.entryHeight = r.u8();
    icon.entryColours = r.u8();
    icon.entryReserved = r.u8();
    icon.entryPlanes = r.u16();
    icon.entryBits = r.u16();
    icon.size = r.u32();
    icon.offset = r.u32();
    Reader bmp(bytes, icon.offset);
    icon.headerSize = bmp.u32();
    if (icon.headerSize != 40) return icon;  // e.g. a PNG: nothing more to read as a bitmap
    icon.bitmapWidth = static_cast<std::int32_t>(bmp.u32());
    icon.bitmapHeight = static_cast<std::int32_t>(bmp.u32());
    icon.planes = bmp.u16();
    icon.bits = bmp.u16();
    icon.compression = bmp.u32();
    bmp.skip(12);  // image size, resolution
    icon.coloursUsed = bmp.u32();
    bmp.skip(4);  // important colours
    auto take = [&](std::size_t n) {
        Bytes out;
        for (std::size_t i = 0; i < n; ++i) out.push_back(bmp.u8());
        return out;
    };
    icon.side = icon.entryWidth;
    icon.palette = take(16 * 4);
    icon.colourRows = take(static_cast<std::size_t>(icon.side) * icon.colourStride());
    icon.maskRows = take(static_cast<std::size_t>(icon.side) * icon.maskStride());
    return icon;
}

struct IconCase {
    const char* file;
    int side;
};

void PrintTo(const IconCase& c, std::ostream* os) { *os << c.file; }

// The designed 32 by 32 icon, and the same sun drawn at 64 by 64 for screens
// with a device pixel ratio of 2, in the same kind of bitmap.
const IconCase kIcons[] = {{"brawlvex.ico", 32}, {"brawlvex@2x.ico", 64}};

class IconAsset : public ::testing::TestWithParam<IconCase> {
protected:
    Icon load() const { return parseIcon(readAsset(GetParam().file)); }
};

TEST_P(IconAsset, IsOneSixteenColourBitmapWithAMask) {
    const Icon icon = load();
    const int side = GetParam().side;
    EXPECT_EQ(icon.reserved, 0);
    EXPECT_EQ(icon.type, 1) << "type 1 is an icon, 2 a cursor";
    EXPECT_EQ(icon.count, 1) << "exactly one image";
    EXPECT_EQ(icon.entryWidth, side);
    EXPECT_EQ(icon.entryHeight, side);
    EXPECT_EQ(icon.entryColours, 16);
    EXPECT_EQ(icon.entryReserved, 0);
    EXPECT_TRUE(icon.entryPlanes == 0 || icon.entryPlanes == 1) << icon.entryPlanes;
    EXPECT_EQ(icon.entryBits, 4);

    ASSERT_EQ(icon.headerSize, 40u) << "must be a BMP info header, not an embedded PNG";
    EXPECT_EQ(icon.bitmapWidth, side);
    EXPECT_EQ(icon.bitmapHeight, 2 * side) << "the height counts the colour rows and the mask";
    EXPECT_EQ(icon.planes, 1);
    EXPECT_EQ(icon.bits, 4);
    EXPECT_EQ(icon.compression, 0u);
    EXPECT_TRUE(icon.coloursUsed == 0 || icon.coloursUsed == 16) << icon.coloursUsed;
    // Header, 16-entry palette, 4-bit rows and 1-bit mask rows, and nothing else.
    const std::size_t expected = 40 + 16 * 4 + static_cast<std::size_t>(side) * (icon.colourStride() + icon.maskStride());
    EXPECT_EQ(icon.size, expected);
    EXPECT_EQ(icon.offset + icon.size, icon.fileSize);
}

TEST_P(IconAsset, SunIsOpaqueAndYellowWithTransparentCorners) {
    const Icon icon = load();
    const int side = GetParam().side;
    // Pixels can only be read from the layout checked above.
    ASSERT_EQ(icon.headerSize, 40u);
    ASSERT_EQ(icon.side, side);
    ASSERT_EQ(icon.bitmapWidth, side);
    ASSERT_EQ(icon.bits, 4);

    struct Point {
        int x, y;
    };
    const int last = side - 1;
    const int centre = side / 2;
    for (const Point c : {Point{0, 0}, Point{last, 0}, Point{0, last}, Point{last, last}})
        EXPECT_TRUE(icon.masked(c.x, c.y)) << "corner " << c.x << "," << c.y << " must be transparent";
    for (const Point c : {Point{centre - 1, centre - 1}, Point{centre, centre}})
        EXPECT_FALSE(icon.masked(c.x, c.y)) << "centre " << c.x << "," << c.y << " must be opaque";

    // Masked pixels must be black in the colour bitmap, or Windows XORs the
    // desktop behind them instead of letting it show through.
    int maskedCount = 0;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            if (icon.masked(x, y)) {
                ++maskedCount;
                EXPECT_EQ(icon.channel(x, y, 0) + icon.channel(x, y, 1) + icon.channel(x, y, 2), 0)
                    << "masked pixel " << x << "," << y << " is not black";
            }
    EXPECT_GT(maskedCount * 5, side * side) << "the background round the sun must be transparent";
    EXPECT_LT(maskedCount * 5, side * side * 4) << "the sun must fill the icon";

    // The palette is stored blue, green, red: the other order turns the sun blue.
    EXPECT_GT(icon.channel(centre, centre, 0), 200) << "red";
    EXPECT_GT(icon.channel(centre, centre, 1), 150) << "green";
    EXPECT_LT(icon.channel(centre, centre, 2), 100) << "blue";
}

std::string iconCaseName(const ::testing::TestParamInfo<IconCase>& param) { return testName(param.param.file); }

INSTANTIATE_TEST_SUITE_P(Art, IconAsset, ::testing::ValuesIn(kIcons), iconCaseName);

// A picture as colours, whatever its container: 0xRRGGBB, or -1 where the window shows through.
struct Raster {
    int width = 0;
    int height = 0;
    std::vector<long> colours;
    long at(int x, int y) const { return colours[static_cast<std::size_t>(y * width + x)]; }
};

constexpr long kClear = -1;

long rgb(int r, int g, int b) { return (static_cast<long>(r) << 16) | (g << 8) | b; }

Raster rasterOf(const Gif& gif) {
    Raster out{gif.width, gif.height, {}};
    if (gif.pixels.size() != static_cast<std::size_t>(gif.width) * static_cast<std::size_t>(gif.height))
        throw std::runtime_error("frame does not decode to one index per pixel");
    for (const std::uint8_t p : gif.pixels) {
        const std::size_t i = std::size_t{p} * 3;
        if (gif.transparentFlag && p == gif.transparentIndex)
            out.colours.push_back(kClear);
        else if (i + 2 < gif.globalColours.size())
            out.colours.push_back(rgb(gif.globalColours[i], gif.globalColours[i + 1], gif.globalColours[i + 2]));
        else
            throw std::runtime_error("pixel index beyond the colour table");
    }
    return out;
}

Raster rasterOf(const Icon& icon) {
    if (icon.headerSize != 40 || icon.bits != 4) throw std::runtime_error("not a 4-bit icon bitmap");
    Raster out{icon.side, icon.side, {}};
    for (int y = 0; y < icon.side; ++y)
        for (int x = 0; x < icon.side; ++x)
            out.colours.push_back(icon.masked(x, y) ? kClear
                                                    : rgb(icon.channel(x, y, 0), icon.channel(x, y, 1),
                                                          icon.channel(x, y, 2)));
    return out;
}

Raster loadRaster(const std::string& file) {
    const Bytes bytes = readAsset(file);
    return file.ends_with(".ico") ? rasterOf(parseIcon(bytes)) : rasterOf(parseGif(bytes));
}

// Each picture and its double-size version, which must be drawn afresh from
// the drawing: 1x pixels blown up would look as blocky as the 1x on a 2x screen.
struct PairCase {
    const char* oneX;
    const char* twoX;
};

void PrintTo(const PairCase& c, std::ostream* os) { *os << c.twoX; }

const PairCase kPairs[] = {
    {"brawlvex.ico", "brawlvex@2x.ico"}, {"portrait.gif", "portrait@2x.gif"},
    {"lion.gif", "lion@2x.gif"},         {"orc.gif", "orc@2x.gif"},
    {"fire_devil.gif", "fire_devil@2x.gif"}, {"dragon.gif", "dragon@2x.gif"},
    {"demon.gif", "demon@2x.gif"},
};

class DoubleSizeArt : public ::testing::TestWithParam<PairCase> {};

TEST_P(DoubleSizeArt, IsTheSameDrawingAtTwiceTheSize) {
    const Raster small = loadRaster(GetParam().oneX);
    const Raster large = loadRaster(GetParam().twoX);
    ASSERT_EQ(large.width, 2 * small.width);
    ASSERT_EQ(large.height, 2 * small.height);

    // Each 1x pixel covers a 2x2 block of the large one: drawn where at least
    // two of the four are drawn. Outlines fall differently at the finer grid,
    // so a few edge pixels may differ; another picture would differ widely.
    int agree = 0;
    for (int y = 0; y < small.height; ++y)
        for (int x = 0; x < small.width; ++x) {
            int drawn = 0;
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx)
                    if (large.at(2 * x + dx, 2 * y + dy) != kClear) ++drawn;
            if ((drawn >= 2) == (small.at(x, y) != kClear)) ++agree;
        }
    const int total = small.width * small.height;
    EXPECT_GT(agree * 10, total * 9) << agree << " of " << total << " pixels agree on what is drawn";
}

TEST_P(DoubleSizeArt, IsNotThe1xPixelsDoubled) {
    const Raster large = loadRaster(GetParam().twoX);
    // Doubling turns every 1x pixel into a 2x2 block of one colour. Drawn at
    // the finer grid, outlines and shading split many of those blocks.
    int blocks = 0;
    int split = 0;
    for (int y = 0; y + 1 < large.height; y += 2)
        for (int x = 0; x + 1 < large.width; x += 2) {
            const long first = large.at(x, y);
            const bool mixed =
                large.at(x + 1, y) != first || large.at(x, y + 1) != first || large.at(x + 1, y + 1) != first;
            if (first == kClear && !mixed) continue;  // open background says nothing
            ++blocks;
            if (mixed) ++split;
        }
    ASSERT_GT(blocks, 0) << "nothing is drawn";
    EXPECT_GT(split * 10, blocks) << split << " of " << blocks << " drawn 2x2 blocks hold more than one colour";
}

std::string pairCaseName(const ::testing::TestParamInfo<PairCase>& param) { return testName(param.param.oneX); }

INSTANTIATE_TEST_SUITE_P(Art, DoubleSizeArt, ::testing::ValuesIn(kPairs), pairCaseName);

}  // namespace

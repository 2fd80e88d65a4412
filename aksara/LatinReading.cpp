#include "aksara/LatinReading.h"

#include "aksara/CodePoints.h"
#include "aksara/TransliterationError.h"

#include <optional>

namespace aksara {
namespace {

std::optional<Sound> vowelOf(char32_t value) {
    switch (value) {
    case 'a':
        return Sound::a;
    case 'i':
        return Sound::i;
    case 'u':
        return Sound::u;
    case 'o':
        return Sound::o;
    // Plain e is pepet, as the dictionary's spelling keeps it (input methods read it as taling
    // and want ê for pepet); ê and ě are other ways to mark pepet.
    case 'e':
    case 0xEA:
    case 0xCA:
    case 0x11B:
    case 0x11A:
        return Sound::pepet;
    case 0xE9:
    case 0xC9:
    case 0xE8:
    case 0xC8:
        return Sound::taling;
    default:
        return std::nullopt;
    }
}

std::optional<Sound> consonantOf(char32_t value) {
    switch (value) {
    case 'b':
        return Sound::ba;
    case 'c':
        return Sound::ca;
    case 'd':
        return Sound::da;
    case 'f':
        return Sound::fa;
    case 'g':
        return Sound::ga;
    case 'h':
        return Sound::ha;
    case 'j':
        return Sound::ja;
    case 'k':
    case 'q':
        return Sound::ka;
    case 'l':
        return Sound::la;
    case 'm':
        return Sound::ma;
    case 'n':
        return Sound::na;
    case 'p':
        return Sound::pa;
    case 'r':
        return Sound::ra;
    case 's':
        return Sound::sa;
    case 't':
        return Sound::ta;
    case 'v':
        return Sound::va;
    case 'w':
        return Sound::wa;
    case 'y':
        return Sound::ya;
    case 'z':
        return Sound::za;
    default:
        return std::nullopt;
    }
}

char32_t small(char32_t value) {
    return value >= 'A' && value <= 'Z' ? value + ('a' - 'A') : value;
}

bool isBlank(char32_t value) {
    return value == ' ' || value == '\t' || value == '\n' || value == '\r' || value == 0xA0;
}

// The letters of the Latin-1 and Latin Extended blocks (not × and ÷): the ones a Latin text may
// hold that the script cannot write.
bool isOtherLatinLetter(char32_t value) {
    return value >= 0xC0 && value <= 0x24F && value != 0xD7 && value != 0xF7;
}

bool isZeroWidth(char32_t value) {
    return value >= 0x200B && value <= 0x200D;
}

} // namespace

void scanLatin(std::string_view latin, UnknownLetters unknown, LatinSink& sink) {
    std::size_t at = 0;
    while (at < latin.size()) {
        const CodePoint read = codePointAt(latin, at);
        const char32_t value = small(read.value);
        const std::string_view typed = latin.substr(at, read.length);
        at += read.length;
        if (const auto vowel = vowelOf(value)) {
            sink.sound(*vowel);
        } else if (const auto consonant = consonantOf(value)) {
            // dh, th, ny and ng are one letter each, read greedily.
            const char32_t following =
                at < latin.size() ? small(static_cast<unsigned char>(latin[at])) : 0;
            Sound sound = *consonant;
            if (value == 'd' && following == 'h') {
                sound = Sound::dha;
            } else if (value == 't' && following == 'h') {
                sound = Sound::tha;
            } else if (value == 'n' && following == 'y') {
                sound = Sound::nya;
            } else if (value == 'n' && following == 'g') {
                sound = Sound::nga;
            }
            if (sound != *consonant) {
                ++at;
            }
            sink.sound(sound);
        } else if (value == 'x') {
            // As it sounds in loanwords: ks.
            sink.sound(Sound::ka);
            sink.sound(Sound::sa);
        } else if (value >= '0' && value <= '9') {
            sink.digit(static_cast<char>(value));
        } else if (isBlank(value)) {
            sink.blank();
        } else if (value == '-') {
            sink.joiner();
        } else if (!isZeroWidth(value)) {
            if (isOtherLatinLetter(value) && unknown == UnknownLetters::refuse) {
                throw TransliterationError(std::string(typed));
            }
            sink.other(typed);
        }
    }
}

namespace {

class PieceCollector final : public LatinSink {
public:
    void sound(Sound sound) override { pieceOf(LatinPiece::Kind::word).sounds.push_back(sound); }
    void digit(char digit) override { pieceOf(LatinPiece::Kind::number).text += digit; }
    void blank() override { pieceOf(LatinPiece::Kind::space); }
    void joiner() override { pieces.push_back({LatinPiece::Kind::joiner, {}, {}}); }
    void other(std::string_view typed) override { pieceOf(LatinPiece::Kind::other).text += typed; }

    std::vector<LatinPiece> pieces;

private:
    LatinPiece& pieceOf(LatinPiece::Kind kind) {
        if (pieces.empty() || pieces.back().kind != kind) {
            pieces.push_back({kind, {}, {}});
        }
        return pieces.back();
    }
};

} // namespace

std::vector<LatinPiece> readLatin(std::string_view latin, UnknownLetters unknown) {
    PieceCollector collector;
    scanLatin(latin, unknown, collector);
    return std::move(collector.pieces);
}

} // namespace aksara

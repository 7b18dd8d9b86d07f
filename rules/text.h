#pragma once

#include <cstdint>
#include <initializer_list>
#include <iosfwd>
#include <string>
#include <utility>
#include <vector>

// lupdate finds the texts to translate by these macro names, wherever they are
// written; the rules use them without Qt, with the same meaning Qt gives them.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif
#ifndef QT_TRANSLATE_NOOP3
#define QT_TRANSLATE_NOOP3(scope, x, comment) {x, comment}
#endif
#ifndef QT_TRANSLATE_N_NOOP
#define QT_TRANSLATE_N_NOOP(scope, x) x
#endif
#ifndef QT_TRANSLATE_N_NOOP3
#define QT_TRANSLATE_N_NOOP3(scope, x, comment) {x, comment}
#endif

namespace brawlvex {

// The context under which the rules' texts are catalogued.
inline constexpr const char* kRulesContext = "Rules";
// The context of the enemies' names, shared by the rules and the windows.
inline constexpr const char* kEnemyContext = "Enemy";

// A source text with its disambiguating comment, as QT_TRANSLATE_NOOP3 gives it.
struct Marked {
    const char* source;
    const char* comment;
};

// What a rule shows the player: either a text to translate (an English
// template, the catalogue context it lives in, and what goes into it) or a
// text shown as it is (a number, the player's name). The windows translate
// it; English() is the designed English text. "%n" takes the count, which
// also picks the plural form; "%1", "%2"... take the arguments in turn.
class Text {
public:
    Text() = default;
    // Shown as it is, untranslated.
    Text(std::string verbatim) : verbatim_(std::move(verbatim)) {}
    Text(const char* verbatim) : verbatim_(verbatim) {}

    // A text from the catalogue. Every source must be marked with one of the
    // QT_TRANSLATE_* macros above under the same context.
    static Text Translated(const char* context, const char* source, std::vector<Text> args = {},
                           const char* comment = nullptr);
    // The same with a count for "%n", which may be negative (a hit through
    // armour can be).
    static Text Counted(const char* context, const char* source, int count,
                        std::vector<Text> args = {}, const char* comment = nullptr);

    bool translated() const { return context_ != nullptr; }
    const char* context() const { return context_; }
    // The template, or the verbatim text.
    const char* source() const { return translated() ? source_ : verbatim_.c_str(); }
    const char* comment() const { return comment_; }
    bool counted() const { return counted_; }
    int count() const { return count_; }
    const std::vector<Text>& args() const { return args_; }

    // The designed English text, with the count and the arguments in place.
    std::string English() const;

    // Two texts are the same when they are the same template with the same
    // count and arguments, or the same verbatim text; a verbatim text and a
    // template are the same when the English reads the same, so that a rule's
    // result compares with the designed sentence as written.
    friend bool operator==(const Text& a, const Text& b);

private:
    const char* context_ = nullptr;
    const char* source_ = nullptr;
    const char* comment_ = nullptr;
    bool counted_ = false;
    int count_ = 0;
    std::vector<Text> args_;
    std::string verbatim_;
};

std::ostream& operator<<(std::ostream& out, const Text& text);

// A text of the rules' own context.
inline Text Say(const char* source, std::vector<Text> args = {}) {
    return Text::Translated(kRulesContext, source, std::move(args));
}

}  // namespace brawlvex

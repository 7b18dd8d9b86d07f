/*
 * Builds, renders and compares the texts the rules show. Counted adds its number on top of
 * Translated, and a non-null context is what marks a text as a template, which rendering and
 * comparison both branch on. Context, source and comment are kept as bare pointers, so the strings
 * behind them must outlive the Text.
 */
#include "text.h"

#include <cstring>
#include <ostream>

namespace brawlvex {

Text Text::Translated(const char* context, const char* source, std::vector<Text> args,
                      const char* comment) {
    Text text;
    text.context_ = context;
    text.source_ = source;
    text.comment_ = comment;
    text.args_ = std::move(args);
    return text;
}

Text Text::Counted(const char* context, const char* source, int count, std::vector<Text> args,
                   const char* comment) {
    Text text = Translated(context, source, std::move(args), comment);
    text.counted_ = true;
    text.count_ = count;
    return text;
}

// The same placeholders QCoreApplication::translate and QString::arg fill:
// "%n" is the count, "%1".."%9" the arguments (the rules never need more).
std::string Text::English() const {
    if (!translated()) return verbatim_;
    std::string out;
    for (const char* p = source_; *p != '\0'; ++p) {
        if (p[0] == '%' && p[1] == 'n' && counted_) {
            out += std::to_string(count_);
            ++p;
        } else if (p[0] == '%' && p[1] >= '1' && p[1] <= '9' &&
                   static_cast<std::size_t>(p[1] - '1') < args_.size()) {
            // An argument may itself be a template, as the enemy's name in a kill message is. Its
            // output is not scanned again for placeholders.
            out += args_[static_cast<std::size_t>(p[1] - '1')].English();
            ++p;
        } else {
            out += *p;
        }
    }
    return out;
}

bool operator==(const Text& a, const Text& b) {
    // Compared in place: the windows compare a shown name, which may be long,
    // at every event.
    if (!a.translated() && !b.translated()) return a.verbatim_ == b.verbatim_;
    if (a.translated() != b.translated()) return a.English() == b.English();
    const auto same = [](const char* x, const char* y) {
        // Equal literals may sit at different addresses, so the characters decide when the
        // pointers differ; two null comments count as equal.
        return x == y || (x != nullptr && y != nullptr && std::strcmp(x, y) == 0);
    };
    return same(a.context_, b.context_) && same(a.source_, b.source_) &&
           same(a.comment_, b.comment_) && a.counted_ == b.counted_ && a.count_ == b.count_ &&
           a.args_ == b.args_;
}

std::ostream& operator<<(std::ostream& out, const Text& text) { return out << text.English(); }

}  // namespace brawlvex

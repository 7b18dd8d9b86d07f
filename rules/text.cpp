#include "text.h"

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
            out += args_[static_cast<std::size_t>(p[1] - '1')].English();
            ++p;
        } else {
            out += *p;
        }
    }
    return out;
}

std::ostream& operator<<(std::ostream& out, const Text& text) { return out << text.English(); }

}  // namespace brawlvex

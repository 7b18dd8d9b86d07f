/*
 * Checks two sides of a text: the English it is read back as, with its count and arguments filled
 * in, and when two texts count as equal. Rows of a table cover the filling in, including a text
 * used as another's argument. The equality checks hold one counted text against a verbatim one and
 * against near copies of itself.
 */
#include <gtest/gtest.h>

#include "text.h"

namespace brawlvex {
namespace {

// The English a rule's text reads as: the count and the arguments in place,
// as the windows fill them in the player's language.
TEST(Text, ReadsAsTheDesignedEnglish) {
    const struct {
        const char* what;
        Text text;
        const char* english;
    } cases[] = {
        {"verbatim", Text("Hero"), "Hero"},
        {"a count", Text::Counted("Rules", "You have %n continues left.", 4),
         "You have 4 continues left."},
        {"a negative count, a hit through armour",
         Text::Counted("Rules", "You lost %n health.", -15), "You lost -15 health."},
        {"a count and a text of its own",
         Text::Counted("Rules", "You did %n Damage!\r\n%1", 12,
                       {Text::Counted("Rules", "You lost %n health.", 30)}),
         "You did 12 Damage!\r\nYou lost 30 health."},
        {"arguments in their order", Text::Translated("Rules", "%2 and %1", {Text("a"), Text("b")}),
         "b and a"},
        {"no count: %n stays", Text::Translated("Rules", "100%n"), "100%n"},
    };
    // The row's description is added to a failure, since the English alone may not tell which case
    // broke.
    for (const auto& c : cases) EXPECT_EQ(c.text.English(), c.english) << c.what;
}

TEST(Text, EqualsTheSameTemplateOrTheSameEnglish) {
    // The last argument is the entry the template is looked up under, and it does not show in the
    // English.
    const Text kill = Text::Counted("Rules", "You killed a %1. You get %n Experience!", 75,
                                    {Text::Translated("Enemy", "Lion")}, "Lion");
    // A verbatim text has no template to match, so the finished English decides.
    EXPECT_EQ(kill, Text("You killed a Lion. You get 75 Experience!"));
    EXPECT_EQ(kill, Text::Counted("Rules", "You killed a %1. You get %n Experience!", 75,
                                  {Text::Translated("Enemy", "Lion")}, "Lion"));
    // The same English under another entry is another text to translate.
    EXPECT_FALSE(kill == Text::Counted("Rules", "You killed a %1. You get %n Experience!", 75,
                                       {Text::Translated("Enemy", "Lion")}, "Orc"));
    // One more point of experience changes the count and so the English too.
    EXPECT_FALSE(kill == Text::Counted("Rules", "You killed a %1. You get %n Experience!", 76,
                                       {Text::Translated("Enemy", "Lion")}, "Lion"));
}

}  // namespace
}  // namespace brawlvex

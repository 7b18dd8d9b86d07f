#pragma once

#include <string>

#include "text.h"

namespace brawlvex {

inline constexpr const char* kBoredomLine = QT_TRANSLATE_NOOP(
    "Rules", "Just for running this program you automaticaly start at level 1 of boredom");

// The main window's labels that the rules write. For the number fields the text
// is the only store of the number: rules read it with NumberFromText and write it
// with TextFromNumber. Defaults are the captions the window opens with. The
// fields that carry words are Texts, which the windows translate.
struct Display {
    std::string yHealth = "500";
    std::string eHealth = "500";
    std::string lblExp = "0";
    std::string lblLevel = "1";
    std::string lblpot = "2";
    std::string lblspot = "1";
    std::string lblpu = "0";
    std::string lblarmor = "0";
    std::string lblweapon = "0";
    Text battle = Say(QT_TRANSLATE_NOOP("Rules", "Battle Log"));
    Text lblskills = Say(kBoredomLine);
    Text Label1 = Say(QT_TRANSLATE_NOOP("Rules", "Counter"));  // the training click count
    Text lblname = Say(QT_TRANSLATE_NOOP("Rules", "Your Health"));  // from game start, the name on one line

    bool operator==(const Display&) const = default;
};

}  // namespace brawlvex

#pragma once

#include <string>

namespace brawlvex {

inline constexpr const char* kBoredomLine =
    "Just for running this program you automaticaly start at level 1 of boredom";

// The main window's labels that the rules write. For the number fields the text
// is the only store of the number: rules read it with NumberFromText and write it
// with TextFromNumber. Defaults are the captions the window opens with.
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
    std::string battle = "Battle Log";
    std::string lblskills = kBoredomLine;
    std::string Label1 = "Counter";  // the training click count
    std::string lblname = "Your Health";  // from game start, the name on one line

    bool operator==(const Display&) const = default;
};

}  // namespace brawlvex

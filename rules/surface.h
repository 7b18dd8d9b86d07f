#pragma once

#include <array>
#include <string>
#include <string_view>

#include "text.h"

namespace brawlvex {

enum class HeadColour { Red, Blue };

// Order of the roster, of the Enemy menu and of the five pictures.
enum class Enemy { Lion, Orc, FireDevil, Dragon, Demon };
inline constexpr int kEnemyCount = 5;

// Size in twips, caption and font of the training button.
struct ButtonLook {
    int width = 0;
    int height = 0;
    Text caption;
    int fontSize = 0;
    bool bold = false;
    bool italic = false;

    bool operator==(const ButtonLook&) const = default;
};

ButtonLook LayoutTrainLook();  // before the first click
ButtonLook LargeTrainLook();
ButtonLook SmallTrainLook();

// What the rules set on the main window besides its labels.
struct Surface {
    HeadColour head = HeadColour::Red;
    std::array<bool, kEnemyCount> pictureVisible{true, false, false, false, false};
    ButtonLook trainButton = LayoutTrainLook();

    bool operator==(const Surface&) const = default;
};

// The modal message box: show() returns once the player has closed it.
// Other events, timer ticks included, may be handled while it is open.
class MessageBox {
public:
    virtual ~MessageBox() = default;
    virtual void show(const Text& text, const Text& title) = 0;
};

}  // namespace brawlvex

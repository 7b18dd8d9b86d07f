// What long play must not pile up.
#include <QMenu>
#include <QPainter>
#include <QPixmapCache>
#include <QStyleOptionMenuItem>

#include "window_support.h"

namespace brawlvex::testing {
namespace {

// The pixmap cache drops its least recently used entries once past its limit:
// a marker put in after the first paint survives only if the paints that
// follow find what they drew before rather than caching more.
TEST(LongPlay, RepaintingASelectedSubmenuItemCachesNothingNew) {
    OpenGame game;
    auto* enemy = game.child<QMenu>("mnuEnemy");
    auto* select = game.child<QMenu>("mnuSelect");
    enemy->popup(QPoint(0, 0));
    enemy->setActiveAction(select->menuAction());
    ASSERT_EQ(enemy->activeAction(), select->menuAction());

    const int limit = QPixmapCache::cacheLimit();
    QPixmapCache::setCacheLimit(256);  // kB
    enemy->grab();
    QPixmap marker(16, 16);  // 1 kB
    marker.fill(Qt::red);
    const QPixmapCache::Key key = QPixmapCache::insert(marker);
    for (int paint = 0; paint < 500; ++paint) enemy->grab();
    QPixmap found;
    EXPECT_TRUE(QPixmapCache::find(key, &found))
        << "500 paints of the same menu pushed the marker out of a 256 kB cache";
    QPixmapCache::setCacheLimit(limit);
    QPixmapCache::clear();
    enemy->hide();
}

// The palette swapped in keeps the group the item paints with: a disabled item's
// arrow keeps its disabled colour after an enabled one was drawn.
TEST(LongPlay, ASubmenuArrowKeepsItsColourGroup) {
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::Active, QPalette::WindowText, Qt::black);
    palette.setColor(QPalette::Disabled, QPalette::WindowText, Qt::red);
    const auto drawArrow = [&palette](QPalette::ColorGroup group) {
        QStyleOptionMenuItem option;
        option.rect = QRect(0, 0, 16, 16);
        option.palette = palette;
        option.palette.setCurrentColorGroup(group);
        QImage image(16, 16, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        QApplication::style()->drawPrimitive(QStyle::PE_IndicatorArrowRight, &option, &painter);
        return image;
    };
    const auto reddest = [](const QImage& image) {
        int most = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                most = std::max(most, c.red() - c.green());
            }
        }
        return most;
    };
    EXPECT_EQ(reddest(drawArrow(QPalette::Active)), 0) << "a black arrow";
    EXPECT_GT(reddest(drawArrow(QPalette::Disabled)), 100) << "a red arrow";
}

}  // namespace
}  // namespace brawlvex::testing

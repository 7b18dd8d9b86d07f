// What long play must not pile up.
#include <QMenu>
#include <QPixmapCache>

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

}  // namespace
}  // namespace brawlvex::testing

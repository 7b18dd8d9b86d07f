#pragma once

class QApplication;

namespace brawlvex {

// What every run sets on the application before its first window: a pinned
// style, so filled buttons show their face colour on every desktop; the icon;
// and that the windows themselves decide when the run ends.
void ConfigureApplication(QApplication& app);

}  // namespace brawlvex

#pragma once

class QApplication;

namespace brawlvex {

// What every run sets on the application before its first window: a pinned
// style and palette, so the windows show their designed colours on every
// desktop; the icon; and that the windows themselves decide when the run ends.
void ConfigureApplication(QApplication& app);

}  // namespace brawlvex

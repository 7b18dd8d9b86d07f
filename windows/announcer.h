#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

class QWidget;

namespace brawlvex {

// Where the main window says what the player's last action changed. A sighted
// player reads it off the labels; a screen reader ignores a label's change,
// so a blind player would hear nothing after Attack!.
class Announcer {
public:
    virtual ~Announcer() = default;
    virtual void announce(const QString& utterance) = 0;

    // The parts as one utterance: "You did 8 Damage! You lost 47 health. Your
    // health 453. Enemy's health 492".
    static QString Utterance(const QStringList& parts);
};

// Tells the desktop's screen reader, once and politely; nothing at all while
// no assistive tool listens, so a game without one pays for nothing.
class ScreenReaderAnnouncer : public Announcer {
public:
    explicit ScreenReaderAnnouncer(QWidget* window) : window_(window) {}
    void announce(const QString& utterance) override;

private:
    QWidget* window_;
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    QWidget* notice_ = nullptr;  // made at the first announcement
#endif
};

}  // namespace brawlvex

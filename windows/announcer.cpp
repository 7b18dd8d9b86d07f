#include "announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>
#include <QtGlobal>

namespace brawlvex {

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
namespace {

// Qt 6.4 has no announcement to send. Orca speaks a notification as it is
// shown (on the "showing" state's change, whatever has the focus), and Qt's
// AT-SPI bridge carries both the role and that state: so the utterance is the
// name of an empty, unpainted notification shown anew for each action.
class Notice : public QWidget {
public:
    explicit Notice(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("announcement"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(0, 0, 0, 0);
    }
};

QAccessibleInterface* NoticeAccessible(const QString&, QObject* object) {
    // Without a meta-object of its own, told apart by its C++ type.
    auto* notice = dynamic_cast<Notice*>(object);
    return notice ? new QAccessibleWidget(notice, QAccessible::Notification) : nullptr;
}

}  // namespace
#endif

QString Announcer::Utterance(const QStringList& parts) {
    QString said;
    for (const QString& part : parts) {
        if (!said.isEmpty()) said += said.back().isPunct() ? QStringLiteral(" ") : QStringLiteral(". ");
        // A line break in the battle log is a pause, as any space is.
        said += part.simplified();
    }
    return said;
}

void ScreenReaderAnnouncer::announce(const QString& said) {
    if (!QAccessible::isActive()) return;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // Polite: said once the screen reader has finished what it is saying, such
    // as the button that took the key.
    QAccessibleAnnouncementEvent event(window_, said);
    event.setPoliteness(QAccessible::AnnouncementPoliteness::Polite);
    QAccessible::updateAccessibility(&event);
#else
    if (!notice_) {
        static const bool installed = (QAccessible::installFactory(&NoticeAccessible), true);
        (void)installed;
        notice_ = new Notice(window_);
    }
    notice_->hide();
    notice_->setAccessibleName(said);
    notice_->show();
#endif
}

}  // namespace brawlvex

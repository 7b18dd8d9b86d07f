#include "qt_message_box.h"

#include "translations.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QMessageBox>
#include <QString>

namespace brawlvex {

namespace {

// The box's text is a label that takes the focus at a click, though no key
// reaches it, so Qt tells a screen reader it is focusable. Orca 51 leaves
// focusable labels out of the text it reads with a box: a blind player heard
// the title and OK alone. Told as what a keyboard finds, static text that
// takes no focus, it is read with the box by every Orca. Qt's own label
// accessible is private; this one is made from the public accessible widget.
class BoxTextAccessible : public QAccessibleWidget {
public:
    explicit BoxTextAccessible(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            return static_cast<QLabel*>(widget())->text();
        }
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.focusable = false;
        return state;
    }

    QStringList actionNames() const override { return {}; }  // not even the focus
};

// By the name Qt gives the text label of every message box: it is asked for the
// label's accessible as the text is set, before the box has a name of its own.
QAccessibleInterface* BoxText(const QString& key, QObject* object) {
    auto* label = qobject_cast<QLabel*>(object);
    if (key != QLatin1String("QLabel") || !label || label->objectName() != QLatin1String("qt_msgbox_label")) {
        return nullptr;
    }
    return new BoxTextAccessible(label);
}

}  // namespace

void QtMessageBox::show(const Text& text, const Text& title) {
    static const bool installed = (QAccessible::installFactory(&BoxText), true);
    (void)installed;
    QMessageBox box(QMessageBox::Information, Render(title), Render(text), QMessageBox::Ok,
                    owner_);
    box.setObjectName(QStringLiteral("messageBox"));
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

}  // namespace brawlvex

#include "button_accessible.h"

#include <QAccessibleWidget>
#include <QPushButton>

#include "back_dialog.h"
#include "input_gate.h"
#include "main_window.h"

namespace brawlvex {

namespace {

// Qt's own accessible push button offers its press at all times and answers
// every press as done, even on a window that a modal window blocks; it is
// private to Qt, so this one is made from the public accessible widget.
class GameButtonAccessible : public QAccessibleWidget {
public:
    explicit GameButtonAccessible(QPushButton* button) : QAccessibleWidget(button, QAccessible::Button) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            return button()->text();  // the game's captions carry no access key
        }
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.pressed = button()->isDown();
        return state;
    }

    // Nothing at all while the window is blocked, the focus included: an
    // assistive tool that runs the first action finds none to run.
    QStringList actionNames() const override {
        if (!button()->isEnabled() || !TakesInput(button()->window())) return {};
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& name) override {
        if (!actionNames().contains(name)) return;
        if (name == pressAction()) {
            button()->animateClick();
        } else {
            QAccessibleWidget::doAction(name);
        }
    }

    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPushButton* button() const { return static_cast<QPushButton*>(widget()); }
};

// The buttons of the main window, and "Back!" of Help and About, over which a
// level box can open; a box's own button is never blocked.
QAccessibleInterface* GameButtons(const QString& key, QObject* object) {
    auto* button = qobject_cast<QPushButton*>(object);
    if (key != QLatin1String("QPushButton") || !button) return nullptr;
    const QWidget* window = button->window();
    const bool gated = qobject_cast<const MainWindow*>(window) || qobject_cast<const BackDialog*>(window);
    return gated ? new GameButtonAccessible(button) : nullptr;
}

}  // namespace

void InstallButtonAccessibility() {
    static const bool installed = (QAccessible::installFactory(&GameButtons), true);
    (void)installed;
}

}  // namespace brawlvex

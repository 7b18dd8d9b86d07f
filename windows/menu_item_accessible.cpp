#include "menu_item_accessible.h"

#include <QAccessibleActionInterface>
#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QStyle>

#include "main_window.h"

namespace brawlvex {

namespace {

// The caption as it is read out: "&x" marks x as the access key, "&&" is an
// ampersand.
QString Spoken(const QString& caption) {
    QString spoken;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size()) ++i;
        spoken += caption[i];
    }
    return spoken;
}

// The widget that shows the item: the menu bar or the menu it sits in.
QWidget* Shower(QAction* action) {
    for (QObject* object : action->associatedObjects()) {
        auto* widget = qobject_cast<QWidget*>(object);
        if ((qobject_cast<QMenu*>(widget) || qobject_cast<QMenuBar*>(widget)) &&
            widget->actions().contains(action)) {
            return widget;
        }
    }
    return nullptr;
}

QAction* ActiveItemOf(QWidget* shower) {
    if (auto* menu = qobject_cast<QMenu*>(shower)) return menu->activeAction();
    if (auto* bar = qobject_cast<QMenuBar*>(shower)) return bar->activeAction();
    return nullptr;
}

QRect GeometryIn(QWidget* shower, QAction* action) {
    if (auto* menu = qobject_cast<QMenu*>(shower)) return menu->actionGeometry(action);
    if (auto* bar = qobject_cast<QMenuBar*>(shower)) return bar->actionGeometry(action);
    return {};
}

// Qt's own accessible menu item offers its choice at all times and answers it
// as done, even on a window that a modal window blocks; it is private to Qt,
// so this one is made from the public interfaces, reading as Qt's reads.
class GameMenuItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    GameMenuItemAccessible(QAction* action, const MainWindow& window)
        : action_(action), window_(&window) {}

    bool isValid() const override { return action_ && window_ && Shower(action_); }
    QObject* object() const override { return action_; }

    QWindow* window() const override {
        QWidget* shower = Shower(action_);
        return shower ? shower->window()->windowHandle() : nullptr;
    }

    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(Shower(action_));
    }

    // A menu's item has the menu it opens as its one child.
    int childCount() const override { return action_->menu() ? 1 : 0; }

    QAccessibleInterface* child(int index) const override {
        return index == 0 && action_->menu() ? QAccessible::queryAccessibleInterface(action_->menu())
                                             : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        return child && action_->menu() && child->object() == action_->menu() ? 0 : -1;
    }

    QAccessibleInterface* childAt(int x, int y) const override {
        QAccessibleInterface* opens = child(0);
        return opens && opens->rect().contains(x, y) ? opens : nullptr;
    }

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name) return Spoken(action_->text());
        if (kind != QAccessible::Accelerator) return {};
        const QKeySequence keys = action_->shortcut().isEmpty() ? QKeySequence::mnemonic(action_->text())
                                                                : action_->shortcut();
        return keys.toString(QKeySequence::NativeText);
    }

    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override {
        QWidget* shower = Shower(action_);
        if (!shower) return {};
        return GeometryIn(shower, action_).translated(shower->mapToGlobal(QPoint(0, 0)));
    }

    QAccessible::Role role() const override {
        return action_->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem;
    }

    QAccessible::State state() const override {
        QAccessible::State state;
        QWidget* shower = Shower(action_);
        state.invisible = !shower || !shower->isVisible() || !action_->isVisible();
        state.focusable = !action_->isSeparator();
        state.focused = shower && ActiveItemOf(shower) == action_;
        state.hotTracked = shower && shower->style()->styleHint(QStyle::SH_Menu_MouseTracking);
        state.disabled = action_->isSeparator() || !action_->isEnabled();
        state.checkable = action_->isCheckable();
        state.checked = action_->isChecked();
        state.hasPopup = action_->menu() != nullptr;
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    // Nothing at all while the window is blocked: an assistive tool that runs
    // the first action finds none to run, rather than a choice answered as
    // done that did nothing.
    QStringList actionNames() const override {
        if (action_->isSeparator() || !action_->isEnabled() || !window_->takesInput()) return {};
        return {action_->menu() ? showMenuAction() : pressAction()};
    }

    void doAction(const QString& name) override {
        if (!actionNames().contains(name)) return;
        if (name == pressAction()) {
            action_->trigger();
            return;
        }
        // Opens the item's menu where it sits, or closes it when it is open.
        QWidget* shower = Shower(action_);
        if (action_->menu()->isVisible()) {
            action_->menu()->hide();
        } else if (auto* menu = qobject_cast<QMenu*>(shower)) {
            menu->setActiveAction(action_);
        } else if (auto* bar = qobject_cast<QMenuBar*>(shower)) {
            bar->setActiveAction(action_);
        }
    }

    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<QAction> action_;
    QPointer<const MainWindow> window_;
};

// The window whose menus hold the item: its items are children of its menus.
const MainWindow* HoldingWindow(QObject* object) {
    for (; object; object = object->parent()) {
        if (const auto* window = qobject_cast<const MainWindow*>(object)) return window;
    }
    return nullptr;
}

QAccessibleInterface* GameMenuItems(const QString& key, QObject* object) {
    auto* action = qobject_cast<QAction*>(object);
    if (key != QLatin1String("QAction") || !action) return nullptr;
    const MainWindow* window = HoldingWindow(action);
    return window ? new GameMenuItemAccessible(action, *window) : nullptr;
}

}  // namespace

void InstallMenuItemAccessibility() {
    static const bool installed = (QAccessible::installFactory(&GameMenuItems), true);
    (void)installed;
}

}  // namespace brawlvex

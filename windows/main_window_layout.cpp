// The main window's frame, controls and menus, as designed (places in twips).
#include <QCoreApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <type_traits>

#include "application.h"
#include "controls.h"
#include "figure_widget.h"
#include "fonts.h"
#include "main_window.h"
#include "placement.h"
#include "roster.h"
#include "translations.h"
#include "twips.h"

namespace brawlvex {

namespace {

const QRect kClientArea = TwipsRect(0, 0, 8340, 6720);
const QPoint kClientOnScreen = TwipsPoint(1065, 1710);

struct PanelLine {
    const char* name;
    int x1, y1, x2, y2;
};

// The status panel's frame and its three dividers, 1 pixel wide.
constexpr PanelLine kPanelLines[] = {
    {"Line6", 6000, 120, 8160, 120},   {"Line5", 8160, 120, 8160, 6600},
    {"Line4", 8160, 6600, 6000, 6600}, {"Line1", 6000, 120, 6000, 6600},
    {"Line7", 6000, 2760, 8160, 2760}, {"Line13", 6000, 3000, 8160, 3000},
    {"Line14", 6000, 3240, 8160, 3240},
};

// The area below the menu bar: the window's background and the panel's lines.
class ClientArea : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setPen(QPen(Qt::black, 1));
        for (const PanelLine& line : kPanelLines) {
            painter.drawLine(TwipsPoint(line.x1, line.y1), TwipsPoint(line.x2, line.y2));
        }
    }
};

// Captions are marked with QT_TRANSLATE_NOOP under "MainWindow".
QString Tr(const char* source) { return QCoreApplication::translate("MainWindow", source); }

QMenu* Menu(QWidget* parent, const char* name, const char* caption) {
    auto* menu = new QMenu(Tr(caption), parent);
    menu->setObjectName(QString::fromLatin1(name));
    return menu;
}

void Item(QMenu* menu, const char* name, const char* caption) {
    QAction* action = menu->addAction(Tr(caption));
    action->setObjectName(QString::fromLatin1(name));
}

const Look kHeading = Bold(9.75);
const QColor kHealthName(0xFFFF80);
const QColor kHealthNumber(0xFFFF00);
const QColor kMoveFace(0x80FFFF);

}  // namespace

void MainWindow::buildWindow() {
    setObjectName(QStringLiteral("frmMain"));
    SetTitle(this, QCoreApplication::translate("MainWindow", "Brawlvex"));
    setWindowIcon(GameIcon());
    // A fixed single border: a title bar, the system menu and the close box only.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);

    auto* client = new ClientArea(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(kClientArea.size());
    client->setFont(GameFont(8.25));
    FillBackground(client, QColor(0xFFFFC0));
    setCentralWidget(client);
    buildControls(client);
    // Invisible, but owned and named like the controls.
    Timer1_.setParent(this);
    Timer1_.setObjectName(QStringLiteral("Timer1"));
    // Kept inside the window on every desktop, so the client area lies below it.
    menuBar()->setNativeMenuBar(false);
    buildMenus();

    // The designed place is the client area's, below the menu bar.
    const int menuHeight = menuBar()->sizeHint().height();
    setFixedSize(kClientArea.width(), kClientArea.height() + menuHeight);
    PlaceOnScreen(this, QRect(kClientOnScreen - QPoint(0, menuHeight), size()));
}

void MainWindow::buildControls(QWidget* client) {
    // A label that shows a display field; a value's label is also named by
    // what it is, for a screen reader: render() keeps both up to date.
    const auto shows = [this](QLabel* label, auto Display::*text, const char* named = nullptr) {
        if constexpr (std::is_same_v<decltype(text), Text Display::*>) {
            wordLabels_.push_back({label, text, named});
        } else {
            numberLabels_.push_back({label, text, named});
        }
        return label;
    };
    const Display opening;

    // Training area, top left. This is the button's first look; Train changes it.
    Command1_ = Button(client, "Command1", {}, TwipsRect(240, 240, 0, 0),
                       Plain().filled(QColor(0xFF0000)));
    showTrainLook(LayoutTrainLook());
    QLabel* counter = shows(AutoSizeLabel(client, "Label1", Render(opening.Label1), TwipsPoint(3840, 600),
                                          Bold(12).filled(QColor(0x00FF00)).coloured(QColor(0x0000FF))),
                            &Display::Label1, QT_TRANSLATE_NOOP("MainWindow", "Training clicks %1"));
    counter->setAlignment(Qt::AlignCenter);

    // Health labels, above the fighters. The player's name is not made the
    // caption of their health: a label with a buddy shows an "&" in its text
    // as an access key, and a name is shown as typed. "Your health" says it.
    shows(AutoSizeLabel(client, "lblname", Render(opening.lblname), TwipsPoint(1680, 2520),
                        Bold().filled(kHealthName)),
          &Display::lblname);
    shows(AutoSizeLabel(client, "yHealth", "500", TwipsPoint(1800, 2880), Bold().filled(kHealthNumber)),
          &Display::yHealth, QT_TRANSLATE_NOOP("MainWindow", "Your health %1"));
    AutoSizeLabel(client, "Label3", QCoreApplication::translate("MainWindow", "Enemies Health"), TwipsPoint(3720, 2520),
                  Bold().filled(kHealthName))
        ->setBuddy(shows(AutoSizeLabel(client, "eHealth", "500", TwipsPoint(4200, 2880),
                                       Bold().filled(kHealthNumber)),
                         &Display::eHealth, QT_TRANSLATE_NOOP("MainWindow", "Enemy's health %1")));

    // Left column.
    FixedLabel(client, "Label4", QCoreApplication::translate("MainWindow", "Inventory"), TwipsRect(240, 2520, 1095, 375),
               Bold(9.75).filled(QColor(0xFFFFC0)));
    supkick_ = Button(client, "supkick", QCoreApplication::translate("MainWindow", "Superkick"), TwipsRect(120, 3600, 1215, 375),
                      Plain().filled(kMoveFace));
    highpun_ = Button(client, "highpun", QCoreApplication::translate("MainWindow", "High Punch"), TwipsRect(120, 4080, 1215, 375),
                      Plain().filled(kMoveFace));
    sac_ = Button(client, "sac", QCoreApplication::translate("MainWindow", "Sacrifice"), TwipsRect(120, 4560, 1215, 375),
                  Plain().filled(kMoveFace));
    Command3_ = Button(client, "Command3", QCoreApplication::translate("MainWindow", "Attack!"), TwipsRect(240, 5880, 1215, 495),
                       Bold().filled(QColor(0xC0C0FF)));

    // The enemies, one shown at a time, in roster order.
    pictures_ = {
        Picture(client, "imgLion", ":/lion.gif", TwipsPoint(3480, 3600)),
        Picture(client, "imgOrc", ":/orc.gif", TwipsPoint(3480, 3360)),
        Picture(client, "imgFireDevil", ":/fire_devil.gif", TwipsPoint(3480, 3360)),
        Picture(client, "imgDragon", ":/dragon.gif", TwipsPoint(3480, 3240)),
        Picture(client, "imgDemon", ":/demon.gif", TwipsPoint(3360, 3240)),
    };
    // Named by what they show, for screen readers, in the words of the menu and the log.
    for (std::size_t i = 0; i < pictures_.size(); ++i) {
        pictures_[i]->setAccessibleName(
            Render(Text::Translated(kEnemyContext, EnemyName(static_cast<Enemy>(i)))));
    }

    // Log, bottom middle.
    shows(FixedLabel(client, "battle", Render(opening.battle), TwipsRect(1560, 5760, 1935, 855),
                     Plain().filled(QColor(0xC0FFC0))),
          &Display::battle);
    shows(FixedLabel(client, "lblskills", Render(opening.lblskills), TwipsRect(3600, 5760, 2205, 855), Plain().filled(QColor(0x00FFFF))),
          &Display::lblskills);

    // Status panel, right; its frame is drawn by the client area.
    AutoSizeLabel(client, "Label6", QCoreApplication::translate("MainWindow", "Status"), TwipsPoint(6720, 360), kHeading);
    Picture(client, "Image1", ":/portrait.gif", TwipsPoint(6240, 720))
        ->setAccessibleName(QCoreApplication::translate("MainWindow", "Portrait"));
    AutoSizeLabel(client, "Label2", QCoreApplication::translate("MainWindow", "Inventory"), TwipsPoint(6480, 3360), kHeading);
    // Each count of the panel: its caption at the left edge, its number further
    // right, which the caption labels for a screen reader.
    const struct {
        const char* captionName;
        const char* caption;
        const char* name;
        const char* opening;
        int left;
        int top;
        std::string Display::*text;
        const char* named;
        Look look;
    } panelCounts[] = {
        {"Label7", QT_TRANSLATE_NOOP("MainWindow", "Experience:"), "lblExp", "0", 7080, 2760,
         &Display::lblExp, QT_TRANSLATE_NOOP("MainWindow", "Experience %1"), kHeading},
        {"Label9", QT_TRANSLATE_NOOP("MainWindow", "Level:"), "lblLevel", "1", 7080, 3000,
         &Display::lblLevel, QT_TRANSLATE_NOOP("MainWindow", "Level %1"), kHeading},
        {"Label8", QT_TRANSLATE_NOOP("MainWindow", "Potions:"), "lblpot", "2", 6840, 3720,
         &Display::lblpot, QT_TRANSLATE_NOOP("MainWindow", "Potions %1"), Plain()},
        {"Label10", QT_TRANSLATE_NOOP("MainWindow", "SuperPotions:"), "lblspot", "1", 7200, 4080,
         &Display::lblspot, QT_TRANSLATE_NOOP("MainWindow", "Super potions %1"), Plain()},
        {"Label5", QT_TRANSLATE_NOOP("MainWindow", "PowerUps:"), "lblpu", "0", 6960, 4440,
         &Display::lblpu, QT_TRANSLATE_NOOP("MainWindow", "Power-ups %1"), Plain()},
        {"Label11", QT_TRANSLATE_NOOP("MainWindow", "Armor Upgrades:"), "lblarmor", "0", 7440, 4800,
         &Display::lblarmor, QT_TRANSLATE_NOOP("MainWindow", "Armour upgrades %1"), Plain()},
        {"Label12", QT_TRANSLATE_NOOP("MainWindow", "Weapon Upgrades:"), "lblweapon", "0", 7680,
         5160, &Display::lblweapon, QT_TRANSLATE_NOOP("MainWindow", "Weapon upgrades %1"), Plain()},
    };
    for (const auto& c : panelCounts) {
        AutoSizeLabel(client, c.captionName, Tr(c.caption), TwipsPoint(6120, c.top))
            ->setBuddy(shows(AutoSizeLabel(client, c.name, c.opening, TwipsPoint(c.left, c.top), c.look),
                             c.text, c.named));
    }

    // The fighter, drawn over the enemy pictures.
    figureWidget_ = new FigureWidget(client, client->rect());
    figureWidget_->raise();

    // Only the five buttons take the focus, in this order.
    setTabOrder(Command1_, Command3_);
    setTabOrder(Command3_, supkick_);
    setTabOrder(supkick_, highpun_);
    setTabOrder(highpun_, sac_);
    Command1_->setFocus();
}

void MainWindow::buildMenus() {
    QMenu* file = Menu(this, "mnuFile", QT_TRANSLATE_NOOP("MainWindow", "&File"));
    Item(file, "mnuContinue", QT_TRANSLATE_NOOP("MainWindow", "&Continue"));
    Item(file, "mnuPlay", QT_TRANSLATE_NOOP("MainWindow", "&Restart"));
    file->addSeparator()->setObjectName(QStringLiteral("S"));
    Item(file, "mnuExit", QT_TRANSLATE_NOOP("MainWindow", "&Exit"));

    QMenu* items = Menu(this, "mnuItems", QT_TRANSLATE_NOOP("MainWindow", "&Items"));
    Item(items, "mnuPotion", QT_TRANSLATE_NOOP("MainWindow", "&Potion"));
    Item(items, "mnuSPotion", QT_TRANSLATE_NOOP("MainWindow", "&Super Potion"));
    Item(items, "mnuPowerUp", QT_TRANSLATE_NOOP("MainWindow", "Power&Up"));

    QMenu* enemy = Menu(this, "mnuEnemy", QT_TRANSLATE_NOOP("MainWindow", "E&nemy"));
    QMenu* select = Menu(enemy, "mnuSelect", QT_TRANSLATE_NOOP("MainWindow", "&Select Enemy"));
    Item(select, "mnuLion", QT_TRANSLATE_NOOP("MainWindow", "&Lion"));
    Item(select, "mnuOrc", QT_TRANSLATE_NOOP("MainWindow", "&Orc"));
    Item(select, "mnuFireDevil", QT_TRANSLATE_NOOP("MainWindow", "&Fire Devil"));
    Item(select, "mnuDragon", QT_TRANSLATE_NOOP("MainWindow", "D&ragon"));
    Item(select, "mnuDemon", QT_TRANSLATE_NOOP("MainWindow", "&Demon"));
    enemy->addMenu(select);
    Item(enemy, "mnuharder", QT_TRANSLATE_NOOP("MainWindow", "&Harder Enemies"));
    Item(enemy, "mnuEasier", QT_TRANSLATE_NOOP("MainWindow", "&Easier Enemies"));
    Item(enemy, "mnuInspect", QT_TRANSLATE_NOOP("MainWindow", "&Inspect Dead Body"));

    QMenu* help = Menu(this, "mnuHelp", QT_TRANSLATE_NOOP("MainWindow", "&Help"));
    Item(help, "mnuHelp2", QT_TRANSLATE_NOOP("MainWindow", "&Help"));
    Item(help, "mnuAbout", QT_TRANSLATE_NOOP("MainWindow", "&About"));

    for (QMenu* menu : {file, items, enemy, help}) menuBar()->addMenu(menu);
}

// The training button keeps its top-left corner and its face when Train
// changes its size, caption and font.
void MainWindow::showTrainLook(const ButtonLook& look) {
    if (look == shownTrainLook_) return;
    shownTrainLook_ = look;
    Command1_->resize(TwipsSize(look.width, look.height));
    Command1_->setText(Render(look.caption));
    Command1_->setFont(GameFont(look.fontSize, look.bold, look.italic));
}

}  // namespace brawlvex

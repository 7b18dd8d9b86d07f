<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Designed and programmed by the Brawlvex developers.</source>
        <translation>Entworfen und programmiert von den Brawlvex-Entwicklern.</translation>
    </message>
    <message>
        <source>© 2026 The Brawlvex developers, GPL-3.0-or-later</source>
        <translation>© 2026 die Brawlvex-Entwickler, GPL-3.0-or-later</translation>
    </message>
</context>
<context>
    <name>BackDialog</name>
    <message>
        <source>Back!</source>
        <translation>Zurück!</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Fight five enemies with a stick figure.
Qt&apos;s own options, such as -platform NAME and -style NAME, work as in every Qt program; the manual page lists them.</source>
        <translation>Kämpfe mit einem Strichmännchen gegen fünf Gegner.
Qts eigene Optionen wie -platform NAME und -style NAME wirken wie in jedem Qt-Programm; die Handbuchseite nennt sie.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Diese Hilfe zeigen und beenden.</translation>
    </message>
    <message>
        <source>Show the game&apos;s name and version and exit.</source>
        <translation>Name und Version des Spiels zeigen und beenden.</translation>
    </message>
    <message>
        <source>%1: unknown option &apos;%2&apos;; see &apos;%1 --help&apos;</source>
        <translation>%1: unbekannte Option „%2“; siehe „%1 --help“</translation>
    </message>
    <message>
        <source>%1: %2 See &apos;%1 --help&apos;.</source>
        <translation>%1: %2 Siehe „%1 --help“.</translation>
    </message>
    <message>
        <source>%1: unexpected argument &apos;%2&apos;; see &apos;%1 --help&apos;</source>
        <translation>%1: unerwartetes Argument „%2“; siehe „%1 --help“</translation>
    </message>
</context>
<context>
    <name>DisplayGuard</name>
    <message>
        <source>DISPLAY is not set</source>
        <translation>DISPLAY ist nicht gesetzt</translation>
    </message>
    <message>
        <source>no X server answers at DISPLAY=%1</source>
        <translation>kein X-Server antwortet unter DISPLAY=%1</translation>
    </message>
    <message>
        <source>WAYLAND_DISPLAY is not set</source>
        <translation>WAYLAND_DISPLAY ist nicht gesetzt</translation>
    </message>
    <message>
        <source>no Wayland compositor answers at WAYLAND_DISPLAY=%1</source>
        <translation>kein Wayland-Compositor antwortet unter WAYLAND_DISPLAY=%1</translation>
    </message>
    <message>
        <source>%1; start the game from a desktop session, or set WAYLAND_DISPLAY to a running Wayland compositor&apos;s socket</source>
        <translation>%1; starte das Spiel aus einer Desktop-Sitzung oder setze WAYLAND_DISPLAY auf den Socket eines laufenden Wayland-Compositors</translation>
    </message>
    <message>
        <source>%1; start the game from a desktop session, or set DISPLAY to a running X server</source>
        <translation>%1; starte das Spiel aus einer Desktop-Sitzung oder setze DISPLAY auf einen laufenden X-Server</translation>
    </message>
    <message>
        <source>Qt&apos;s Wayland platform plugin &quot;%1&quot; is not installed; install it (on Debian, the package qt6-wayland), or start the game under X11</source>
        <translation>Qts Wayland-Plattform-Plugin „%1“ ist nicht installiert; installiere es (unter Debian das Paket qt6-wayland) oder starte das Spiel unter X11</translation>
    </message>
    <message>
        <source>Qt&apos;s &quot;%1&quot; platform failed to start; the installed ones are: %2</source>
        <translation>Qts Plattform „%1“ ließ sich nicht starten; installiert sind: %2</translation>
    </message>
    <message>
        <source>Qt&apos;s &quot;%1&quot; platform is not installed; the installed ones are: %2</source>
        <translation>Qts Plattform „%1“ ist nicht installiert; installiert sind: %2</translation>
    </message>
    <message>
        <source>Qt&apos;s &quot;%1&quot; platform failed to start (%2); the installed ones are: %3</source>
        <translation>Qts Plattform „%1“ ließ sich nicht starten (%2); installiert sind: %3</translation>
    </message>
    <message>
        <source>brawlvex: cannot open a window: %1</source>
        <translation>brawlvex: kann kein Fenster öffnen: %1</translation>
    </message>
    <message>
        <source>Qt&apos;s &quot;%1&quot; platform found no screen; the installed ones are: %2</source>
        <translation>Qts Plattform „%1“ hat keinen Bildschirm gefunden; installiert sind: %2</translation>
    </message>
</context>
<context>
    <name>Enemy</name>
    <message>
        <source>Lion</source>
        <translation>Löwe</translation>
    </message>
    <message>
        <source>Orc</source>
        <translation>Ork</translation>
    </message>
    <message>
        <source>Fire Devil</source>
        <translation>Feuerteufel</translation>
    </message>
    <message>
        <source>Dragon</source>
        <translation>Drache</translation>
    </message>
    <message>
        <source>Demon</source>
        <translation>Dämon</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Attacking: To Attack you can either use your special moves or your Attack command.</source>
        <translation>Angreifen: Du greifst mit Spezialangriffen oder mit dem Befehl Angriff an.</translation>
    </message>
    <message>
        <source>With your attack command you get as many attacks as possible, unlike your special moves in which you get a limited amount of.</source>
        <translation>Angreifen kannst du beliebig oft, Spezialangriffe hast du nur begrenzt.</translation>
    </message>
    <message>
        <source>Items: By using your items you can increase your health and the amount of damage you do. To use them simply go into the menu and select the desired item. Remember though you only get a certain amount of items. The armor and weapon upgrade&apos;s are automatically used when you get them.</source>
        <translation>Gegenstände: Damit stärkst du deine Gesundheit und deinen Schaden. Wähle einen Gegenstand einfach im Menü. Du hast aber nur wenige davon. Rüstungs- und Waffen-Upgrades wirken sofort, wenn du sie findest.</translation>
    </message>
    <message>
        <source>Dying: When you die you have 5 continues to use. Once your continues are up you will have to start over. If you kill an enemy and wish to continue fighting you can select a new enemy from the menu.</source>
        <translation>Sterben: Wenn du stirbst, hast du 5 Continues. Sind sie aufgebraucht, musst du neu beginnen. Hast du einen Gegner getötet und willst weiterkämpfen, wähle im Menü einen neuen.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Brawlvex</source>
        <translation>Brawlvex</translation>
    </message>
    <message>
        <source>Training clicks</source>
        <translation>Trainingsklicks</translation>
    </message>
    <message>
        <source>The player&apos;s health</source>
        <translation>Gesundheit des Spielers</translation>
    </message>
    <message>
        <source>Enemies Health</source>
        <translation>Gegner-Gesundheit</translation>
    </message>
    <message>
        <source>The enemy&apos;s health</source>
        <translation>Gesundheit des Gegners</translation>
    </message>
    <message>
        <source>Inventory</source>
        <translation>Inventar</translation>
    </message>
    <message>
        <source>Superkick</source>
        <translation>Supertritt</translation>
    </message>
    <message>
        <source>High Punch</source>
        <translation>Hoher Schlag</translation>
    </message>
    <message>
        <source>Sacrifice</source>
        <translation>Opfer</translation>
    </message>
    <message>
        <source>Attack!</source>
        <translation>Angriff!</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Porträt</translation>
    </message>
    <message>
        <source>Experience:</source>
        <translation>Erfahrung:</translation>
    </message>
    <message>
        <source>Experience</source>
        <translation>Erfahrung</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Stufe:</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>Potions:</source>
        <translation>Tränke:</translation>
    </message>
    <message>
        <source>Potions</source>
        <translation>Tränke</translation>
    </message>
    <message>
        <source>SuperPotions:</source>
        <translation>Supertränke:</translation>
    </message>
    <message>
        <source>Super potions</source>
        <translation>Supertränke</translation>
    </message>
    <message>
        <source>PowerUps:</source>
        <translation>Powerups:</translation>
    </message>
    <message>
        <source>Power-ups</source>
        <translation>Powerups</translation>
    </message>
    <message>
        <source>Armor Upgrades:</source>
        <translation>Rüstungs-Upgr.:</translation>
    </message>
    <message>
        <source>Armour upgrades</source>
        <translation>Rüstungs-Upgrades</translation>
    </message>
    <message>
        <source>Weapon Upgrades:</source>
        <translation>Waffen-Upgr.:</translation>
    </message>
    <message>
        <source>Weapon upgrades</source>
        <translation>Waffen-Upgrades</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Weiterspielen</translation>
    </message>
    <message>
        <source>&amp;Restart</source>
        <translation>&amp;Neustart</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Items</source>
        <translation>&amp;Gegenstände</translation>
    </message>
    <message>
        <source>&amp;Potion</source>
        <translation>&amp;Trank</translation>
    </message>
    <message>
        <source>&amp;Super Potion</source>
        <translation>&amp;Supertrank</translation>
    </message>
    <message>
        <source>Power&amp;Up</source>
        <translation>&amp;Powerup</translation>
    </message>
    <message>
        <source>E&amp;nemy</source>
        <translation>Geg&amp;ner</translation>
    </message>
    <message>
        <source>&amp;Select Enemy</source>
        <translation>Gegner &amp;wählen</translation>
    </message>
    <message>
        <source>&amp;Lion</source>
        <translation>&amp;Löwe</translation>
    </message>
    <message>
        <source>&amp;Orc</source>
        <translation>&amp;Ork</translation>
    </message>
    <message>
        <source>&amp;Fire Devil</source>
        <translation>&amp;Feuerteufel</translation>
    </message>
    <message>
        <source>D&amp;ragon</source>
        <translation>&amp;Drache</translation>
    </message>
    <message>
        <source>&amp;Demon</source>
        <translation>D&amp;ämon</translation>
    </message>
    <message>
        <source>&amp;Harder Enemies</source>
        <translation>&amp;Stärkere Gegner</translation>
    </message>
    <message>
        <source>&amp;Easier Enemies</source>
        <translation>&amp;Leichtere Gegner</translation>
    </message>
    <message>
        <source>&amp;Inspect Dead Body</source>
        <translation>Leiche &amp;durchsuchen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
</context>
<context>
    <name>Rules</name>
    <message numerus="yes">
        <source>You did %n Damage!<byte value="xd"/>
%1</source>
        <translation>
            <numerusform>Du verursachst %n Schaden!<byte value="xd"/>
%1</numerusform>
            <numerusform>Du verursachst %n Schaden!<byte value="xd"/>
%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You lost %n health.</source>
        <translation>
            <numerusform>Du verlierst %n Gesundheit.</numerusform>
            <numerusform>Du verlierst %n Gesundheit.</numerusform>
        </translation>
    </message>
    <message>
        <source>You lose, please play again.</source>
        <translation>Du hast verloren, spiel noch einmal.</translation>
    </message>
    <message>
        <source>Your Enemy is already dead! Select another enemy to fight or select a different enemy.</source>
        <translation>Dein Gegner ist schon tot! Wähle einen anderen Gegner zum Kämpfen.</translation>
    </message>
    <message>
        <source>Your Enemy is already dead! Please select another enemy to fight or select a different enemy.</source>
        <translation>Dein Gegner ist schon tot! Bitte wähle einen anderen Gegner zum Kämpfen.</translation>
    </message>
    <message>
        <source>Just for running this program you automaticaly start at level 1 of boredom</source>
        <translation>Nur weil du dieses Programm startest, bist du automatisch auf Stufe 1 der Langeweile</translation>
    </message>
    <message>
        <source>Battle Log</source>
        <translation>Kampflog</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Zähler</translation>
    </message>
    <message>
        <source>Your Health</source>
        <translation>Deine Gesundheit</translation>
    </message>
    <message>
        <source>You have no more potions!</source>
        <translation>Du hast keine Tränke mehr!</translation>
    </message>
    <message>
        <source>You gained 100 life!</source>
        <translation>Du erhältst 100 Gesundheit!</translation>
    </message>
    <message>
        <source>You gained 150 life!</source>
        <translation>Du erhältst 150 Gesundheit!</translation>
    </message>
    <message>
        <source>You have no more PowerUps!</source>
        <translation>Du hast keine Powerups mehr!</translation>
    </message>
    <message>
        <source>MMMM Power!</source>
        <translation>MMMM, Power!</translation>
    </message>
    <message numerus="yes">
        <source>You have %n continues left.</source>
        <translation>
            <numerusform>Du hast noch %n Continue.</numerusform>
            <numerusform>Du hast noch %n Continues.</numerusform>
        </translation>
    </message>
    <message>
        <source>You have no more Continues, Game Over.</source>
        <translation>Du hast keine Continues mehr. Game Over.</translation>
    </message>
    <message>
        <source>You Have Reached Level %1!</source>
        <translation>Du hast Stufe %1 erreicht!</translation>
    </message>
    <message>
        <source>Level Analyzer</source>
        <translation>Stufenanalyse</translation>
    </message>
    <message>
        <source>You Found a Potion! </source>
        <translation>Du hast einen Trank gefunden! </translation>
    </message>
    <message>
        <source>You Found a Super Potion! </source>
        <translation>Du hast einen Supertrank gefunden! </translation>
    </message>
    <message>
        <source>You Found a PowerUp! </source>
        <translation>Du hast ein Powerup gefunden! </translation>
    </message>
    <message>
        <source>You Found a Armor Upgrade! </source>
        <translation>Du hast ein Rüstungs-Upgrade gefunden! </translation>
    </message>
    <message>
        <source>You Found a Weapon Upgrade! </source>
        <translation>Du hast ein Waffen-Upgrade gefunden! </translation>
    </message>
    <message>
        <source>Your Enemy is not dead!</source>
        <translation>Dein Gegner ist nicht tot!</translation>
    </message>
    <message>
        <source>The Body was empty. </source>
        <translation>Bei der Leiche war nichts zu finden. </translation>
    </message>
    <message>
        <source>You did 150 damage! You take 50 in return.</source>
        <translation>Du verursachst 150 Schaden! Du erleidest im Gegenzug 50.</translation>
    </message>
    <message>
        <source>You did 50 damage! You take 0 in return.</source>
        <translation>Du verursachst 50 Schaden! Du erleidest im Gegenzug 0.</translation>
    </message>
    <message>
        <source>You did 200 damage! You take 200 in return.</source>
        <translation>Du verursachst 200 Schaden! Du erleidest im Gegenzug 200.</translation>
    </message>
    <message>
        <source>You have no more of that special move!</source>
        <translation>Du hast diesen Spezialangriff nicht mehr!</translation>
    </message>
    <message numerus="yes">
        <source>You killed a %1. You get %n Experience!</source>
        <comment>Lion</comment>
        <translation>
            <numerusform>Du hast einen Löwen getötet. Du bekommst %n Erfahrung!</numerusform>
            <numerusform>Du hast einen Löwen getötet. Du bekommst %n Erfahrung!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You killed a %1. You get %n Experience!</source>
        <comment>Orc</comment>
        <translation>
            <numerusform>Du hast einen Ork getötet. Du bekommst %n Erfahrung!</numerusform>
            <numerusform>Du hast einen Ork getötet. Du bekommst %n Erfahrung!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You killed a %1. You get %n Experience!</source>
        <comment>Fire Devil</comment>
        <translation>
            <numerusform>Du hast einen Feuerteufel getötet. Du bekommst %n Erfahrung!</numerusform>
            <numerusform>Du hast einen Feuerteufel getötet. Du bekommst %n Erfahrung!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You killed a %1. You get %n Experience!</source>
        <comment>Dragon</comment>
        <translation>
            <numerusform>Du hast einen Drachen getötet. Du bekommst %n Erfahrung!</numerusform>
            <numerusform>Du hast einen Drachen getötet. Du bekommst %n Erfahrung!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You killed a %1. You get %n Experience!</source>
        <comment>Demon</comment>
        <translation>
            <numerusform>Du hast einen Dämon getötet. Du bekommst %n Erfahrung!</numerusform>
            <numerusform>Du hast einen Dämon getötet. Du bekommst %n Erfahrung!</numerusform>
        </translation>
    </message>
    <message>
        <source>Click to Train</source>
        <translation>Trainieren</translation>
    </message>
    <message>
        <source>Click to train</source>
        <translation>Klick zum Trainieren</translation>
    </message>
    <message>
        <source>Your Skill as of now is %1</source>
        <translation>Deine Fertigkeit beträgt jetzt %1</translation>
    </message>
    <message>
        <source>Your Skill has improved!</source>
        <translation>Deine Fertigkeit hat sich verbessert!</translation>
    </message>
    <message>
        <source>Skill Improvement</source>
        <translation>Fertigkeit verbessert</translation>
    </message>
    <message>
        <source>I am sorry that is as easy as the Enemies will go!</source>
        <translation>Tut mir leid, leichter werden die Gegner nicht!</translation>
    </message>
</context>
<context>
    <name>StartupWindow</name>
    <message>
        <source>Information Center</source>
        <translation>Infozentrale</translation>
    </message>
    <message>
        <source>Enter Your Character&apos;s Name</source>
        <translation>Name deiner Spielfigur</translation>
    </message>
    <message>
        <source>On To The Game!</source>
        <translation>Auf ins Spiel!</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About</source>
        <translation>O grze</translation>
    </message>
    <message>
        <source>Designed and programmed by the Brawlvex developers.</source>
        <translation>Zaprojektowali i zaprogramowali twórcy Brawlvex.</translation>
    </message>
    <message>
        <source>© 2026 The Brawlvex developers, GPL-3.0-or-later</source>
        <translation>© 2026 twórcy Brawlvex, GPL-3.0-or-later</translation>
    </message>
</context>
<context>
    <name>BackDialog</name>
    <message>
        <source>Back!</source>
        <translation>Wróć!</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Fight five enemies with a stick figure.
Qt&apos;s own options, such as -platform NAME and -style NAME, work as in every Qt program; the manual page lists them.</source>
        <translation>Walcz z pięcioma wrogami jako ludzik z patyczków.
Własne opcje Qt, takie jak -platform NAZWA i -style NAZWA, działają jak w każdym programie Qt; wymienia je strona podręcznika.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Pokaż tę pomoc i zakończ.</translation>
    </message>
    <message>
        <source>Show the game&apos;s name and version and exit.</source>
        <translation>Pokaż nazwę i wersję gry i zakończ.</translation>
    </message>
    <message>
        <source>%1: unknown option &apos;%2&apos;; see &apos;%1 --help&apos;</source>
        <translation>%1: nieznana opcja „%2”; zobacz „%1 --help”</translation>
    </message>
    <message>
        <source>%1: %2 See &apos;%1 --help&apos;.</source>
        <translation>%1: %2 Zobacz „%1 --help”.</translation>
    </message>
    <message>
        <source>%1: unexpected argument &apos;%2&apos;; see &apos;%1 --help&apos;</source>
        <translation>%1: nieoczekiwany argument „%2”; zobacz „%1 --help”</translation>
    </message>
</context>
<context>
    <name>DisplayGuard</name>
    <message>
        <source>DISPLAY is not set</source>
        <translation>zmienna DISPLAY nie jest ustawiona</translation>
    </message>
    <message>
        <source>no X server answers at DISPLAY=%1</source>
        <translation>żaden serwer X nie odpowiada pod DISPLAY=%1</translation>
    </message>
    <message>
        <source>WAYLAND_DISPLAY is not set</source>
        <translation>zmienna WAYLAND_DISPLAY nie jest ustawiona</translation>
    </message>
    <message>
        <source>no Wayland compositor answers at WAYLAND_DISPLAY=%1</source>
        <translation>żaden kompozytor Wayland nie odpowiada pod WAYLAND_DISPLAY=%1</translation>
    </message>
    <message>
        <source>%1; start the game from a desktop session, or set WAYLAND_DISPLAY to a running Wayland compositor&apos;s socket</source>
        <translation>%1; uruchom grę z sesji pulpitu albo ustaw WAYLAND_DISPLAY na gniazdo działającego kompozytora Wayland</translation>
    </message>
    <message>
        <source>%1; start the game from a desktop session, or set DISPLAY to a running X server</source>
        <translation>%1; uruchom grę z sesji pulpitu albo ustaw DISPLAY na działający serwer X</translation>
    </message>
    <message>
        <source>Qt&apos;s Wayland platform plugin &quot;%1&quot; is not installed; install it (on Debian, the package qt6-wayland), or start the game under X11</source>
        <translation>wtyczka platformy Wayland „%1” dla Qt nie jest zainstalowana; zainstaluj ją (w Debianie pakiet qt6-wayland) albo uruchom grę pod X11</translation>
    </message>
    <message>
        <source>Qt&apos;s &quot;%1&quot; platform failed to start; the installed ones are: %2</source>
        <translation>platforma Qt „%1” nie uruchomiła się; zainstalowane są: %2</translation>
    </message>
    <message>
        <source>Qt&apos;s &quot;%1&quot; platform is not installed; the installed ones are: %2</source>
        <translation>platforma Qt „%1” nie jest zainstalowana; zainstalowane są: %2</translation>
    </message>
    <message>
        <source>Qt&apos;s &quot;%1&quot; platform failed to start (%2); the installed ones are: %3</source>
        <translation>platforma Qt „%1” nie uruchomiła się (%2); zainstalowane są: %3</translation>
    </message>
    <message>
        <source>brawlvex: cannot open a window: %1</source>
        <translation>brawlvex: nie można otworzyć okna: %1</translation>
    </message>
    <message>
        <source>Qt&apos;s &quot;%1&quot; platform found no screen; the installed ones are: %2</source>
        <translation>platforma Qt „%1” nie znalazła ekranu; zainstalowane są: %2</translation>
    </message>
</context>
<context>
    <name>Enemy</name>
    <message>
        <source>Lion</source>
        <translation>Lew</translation>
    </message>
    <message>
        <source>Orc</source>
        <translation>Ork</translation>
    </message>
    <message>
        <source>Fire Devil</source>
        <translation>Ognisty diabeł</translation>
    </message>
    <message>
        <source>Dragon</source>
        <translation>Smok</translation>
    </message>
    <message>
        <source>Demon</source>
        <translation>Demon</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Attacking: To Attack you can either use your special moves or your Attack command.</source>
        <translation>Atak: użyj ciosów specjalnych albo polecenia Atak.</translation>
    </message>
    <message>
        <source>With your attack command you get as many attacks as possible, unlike your special moves in which you get a limited amount of.</source>
        <translation>Zwykły atak jest bez limitu, ciosy specjalne są ograniczone.</translation>
    </message>
    <message>
        <source>Items: By using your items you can increase your health and the amount of damage you do. To use them simply go into the menu and select the desired item. Remember though you only get a certain amount of items. The armor and weapon upgrade&apos;s are automatically used when you get them.</source>
        <translation>Przedmioty: zwiększają twoje zdrowie i zadawane obrażenia. Wybierz przedmiot w menu. Pamiętaj, że masz ich niewiele. Ulepszenia pancerza i broni działają od razu po znalezieniu.</translation>
    </message>
    <message>
        <source>Dying: When you die you have 5 continues to use. Once your continues are up you will have to start over. If you kill an enemy and wish to continue fighting you can select a new enemy from the menu.</source>
        <translation>Śmierć: po śmierci masz 5 kontynuacji. Gdy się skończą, zaczynasz od nowa. Jeśli zabijesz wroga i chcesz walczyć dalej, wybierz nowego wroga w menu.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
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
        <translation>Kliknięcia treningu</translation>
    </message>
    <message>
        <source>The player&apos;s health</source>
        <translation>Zdrowie gracza</translation>
    </message>
    <message>
        <source>Enemies Health</source>
        <translation>Zdrowie wroga</translation>
    </message>
    <message>
        <source>The enemy&apos;s health</source>
        <translation>Zdrowie wroga</translation>
    </message>
    <message>
        <source>Inventory</source>
        <translation>Ekwipunek</translation>
    </message>
    <message>
        <source>Superkick</source>
        <translation>Superkopnięcie</translation>
    </message>
    <message>
        <source>High Punch</source>
        <translation>Wysoki cios</translation>
    </message>
    <message>
        <source>Sacrifice</source>
        <translation>Poświęcenie</translation>
    </message>
    <message>
        <source>Attack!</source>
        <translation>Atak!</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Portret</translation>
    </message>
    <message>
        <source>Experience:</source>
        <translation>Dośw.:</translation>
    </message>
    <message>
        <source>Experience</source>
        <translation>Doświadczenie</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Poziom:</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Poziom</translation>
    </message>
    <message>
        <source>Potions:</source>
        <translation>Mikstury:</translation>
    </message>
    <message>
        <source>Potions</source>
        <translation>Mikstury</translation>
    </message>
    <message>
        <source>SuperPotions:</source>
        <translation>Supermikstury:</translation>
    </message>
    <message>
        <source>Super potions</source>
        <translation>Supermikstury</translation>
    </message>
    <message>
        <source>PowerUps:</source>
        <translation>Wzmocn.:</translation>
    </message>
    <message>
        <source>Power-ups</source>
        <translation>Wzmocnienia</translation>
    </message>
    <message>
        <source>Armor Upgrades:</source>
        <translation>Ulepsz. pancerza:</translation>
    </message>
    <message>
        <source>Armour upgrades</source>
        <translation>Ulepszenia pancerza</translation>
    </message>
    <message>
        <source>Weapon Upgrades:</source>
        <translation>Ulepsz. broni:</translation>
    </message>
    <message>
        <source>Weapon upgrades</source>
        <translation>Ulepszenia broni</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Kontynuuj</translation>
    </message>
    <message>
        <source>&amp;Restart</source>
        <translation>&amp;Od nowa</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Wyjdź</translation>
    </message>
    <message>
        <source>&amp;Items</source>
        <translation>P&amp;rzedmioty</translation>
    </message>
    <message>
        <source>&amp;Potion</source>
        <translation>&amp;Mikstura</translation>
    </message>
    <message>
        <source>&amp;Super Potion</source>
        <translation>&amp;Supermikstura</translation>
    </message>
    <message>
        <source>Power&amp;Up</source>
        <translation>&amp;Wzmocnienie</translation>
    </message>
    <message>
        <source>E&amp;nemy</source>
        <translation>&amp;Wróg</translation>
    </message>
    <message>
        <source>&amp;Select Enemy</source>
        <translation>Wy&amp;bierz wroga</translation>
    </message>
    <message>
        <source>&amp;Lion</source>
        <translation>&amp;Lew</translation>
    </message>
    <message>
        <source>&amp;Orc</source>
        <translation>&amp;Ork</translation>
    </message>
    <message>
        <source>&amp;Fire Devil</source>
        <translation>Ognisty &amp;diabeł</translation>
    </message>
    <message>
        <source>D&amp;ragon</source>
        <translation>&amp;Smok</translation>
    </message>
    <message>
        <source>&amp;Demon</source>
        <translation>D&amp;emon</translation>
    </message>
    <message>
        <source>&amp;Harder Enemies</source>
        <translation>&amp;Silniejsi wrogowie</translation>
    </message>
    <message>
        <source>&amp;Easier Enemies</source>
        <translation>S&amp;łabsi wrogowie</translation>
    </message>
    <message>
        <source>&amp;Inspect Dead Body</source>
        <translation>&amp;Przeszukaj zwłoki</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;O grze</translation>
    </message>
</context>
<context>
    <name>Rules</name>
    <message numerus="yes">
        <source>You did %n Damage!<byte value="xd"/>
%1</source>
        <translation>
            <numerusform>Zadajesz %n obrażenie!<byte value="xd"/>
%1</numerusform>
            <numerusform>Zadajesz %n obrażenia!<byte value="xd"/>
%1</numerusform>
            <numerusform>Zadajesz %n obrażeń!<byte value="xd"/>
%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You lost %n health.</source>
        <translation>
            <numerusform>Tracisz %n punkt zdrowia.</numerusform>
            <numerusform>Tracisz %n punkty zdrowia.</numerusform>
            <numerusform>Tracisz %n punktów zdrowia.</numerusform>
        </translation>
    </message>
    <message>
        <source>You lose, please play again.</source>
        <translation>Przegrywasz, zagraj jeszcze raz.</translation>
    </message>
    <message>
        <source>Your Enemy is already dead! Select another enemy to fight or select a different enemy.</source>
        <translation>Twój wróg już nie żyje! Wybierz innego wroga do walki.</translation>
    </message>
    <message>
        <source>Your Enemy is already dead! Please select another enemy to fight or select a different enemy.</source>
        <translation>Twój wróg już nie żyje! Wybierz, proszę, innego wroga.</translation>
    </message>
    <message>
        <source>Just for running this program you automaticaly start at level 1 of boredom</source>
        <translation>Za samo uruchomienie programu zaczynasz automatycznie od poziomu 1 nudy</translation>
    </message>
    <message>
        <source>Battle Log</source>
        <translation>Dziennik walki</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Licznik</translation>
    </message>
    <message>
        <source>Your Health</source>
        <translation>Twoje zdrowie</translation>
    </message>
    <message>
        <source>You have no more potions!</source>
        <translation>Nie masz już mikstur!</translation>
    </message>
    <message>
        <source>You gained 100 life!</source>
        <translation>Odzyskujesz 100 zdrowia!</translation>
    </message>
    <message>
        <source>You gained 150 life!</source>
        <translation>Odzyskujesz 150 zdrowia!</translation>
    </message>
    <message>
        <source>You have no more PowerUps!</source>
        <translation>Nie masz już wzmocnień!</translation>
    </message>
    <message>
        <source>MMMM Power!</source>
        <translation>MMMM, moc!</translation>
    </message>
    <message numerus="yes">
        <source>You have %n continues left.</source>
        <translation>
            <numerusform>Została ci %n kontynuacja.</numerusform>
            <numerusform>Zostały ci %n kontynuacje.</numerusform>
            <numerusform>Zostało ci %n kontynuacji.</numerusform>
        </translation>
    </message>
    <message>
        <source>You have no more Continues, Game Over.</source>
        <translation>Nie masz już kontynuacji. Koniec gry.</translation>
    </message>
    <message>
        <source>You Have Reached Level %1!</source>
        <translation>Osiągasz poziom %1!</translation>
    </message>
    <message>
        <source>Level Analyzer</source>
        <translation>Analiza poziomu</translation>
    </message>
    <message>
        <source>You Found a Potion! </source>
        <translation>Znajdujesz miksturę! </translation>
    </message>
    <message>
        <source>You Found a Super Potion! </source>
        <translation>Znajdujesz supermiksturę! </translation>
    </message>
    <message>
        <source>You Found a PowerUp! </source>
        <translation>Znajdujesz wzmocnienie! </translation>
    </message>
    <message>
        <source>You Found a Armor Upgrade! </source>
        <translation>Znajdujesz ulepszenie pancerza! </translation>
    </message>
    <message>
        <source>You Found a Weapon Upgrade! </source>
        <translation>Znajdujesz ulepszenie broni! </translation>
    </message>
    <message>
        <source>Your Enemy is not dead!</source>
        <translation>Twój wróg jeszcze żyje!</translation>
    </message>
    <message>
        <source>The Body was empty. </source>
        <translation>Przy zwłokach nic nie było. </translation>
    </message>
    <message>
        <source>You did 150 damage! You take 50 in return.</source>
        <translation>Zadajesz 150 obrażeń! W zamian otrzymujesz 50.</translation>
    </message>
    <message>
        <source>You did 50 damage! You take 0 in return.</source>
        <translation>Zadajesz 50 obrażeń! W zamian otrzymujesz 0.</translation>
    </message>
    <message>
        <source>You did 200 damage! You take 200 in return.</source>
        <translation>Zadajesz 200 obrażeń! W zamian otrzymujesz 200.</translation>
    </message>
    <message>
        <source>You have no more of that special move!</source>
        <translation>Nie masz już tego ciosu specjalnego!</translation>
    </message>
    <message numerus="yes">
        <source>You killed a %1. You get %n Experience!</source>
        <comment>Lion</comment>
        <translation>
            <numerusform>Zabijasz lwa. Zdobywasz %n punkt doświadczenia!</numerusform>
            <numerusform>Zabijasz lwa. Zdobywasz %n punkty doświadczenia!</numerusform>
            <numerusform>Zabijasz lwa. Zdobywasz %n punktów doświadczenia!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You killed a %1. You get %n Experience!</source>
        <comment>Orc</comment>
        <translation>
            <numerusform>Zabijasz orka. Zdobywasz %n punkt doświadczenia!</numerusform>
            <numerusform>Zabijasz orka. Zdobywasz %n punkty doświadczenia!</numerusform>
            <numerusform>Zabijasz orka. Zdobywasz %n punktów doświadczenia!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You killed a %1. You get %n Experience!</source>
        <comment>Fire Devil</comment>
        <translation>
            <numerusform>Zabijasz ognistego diabła. Zdobywasz %n punkt doświadczenia!</numerusform>
            <numerusform>Zabijasz ognistego diabła. Zdobywasz %n punkty doświadczenia!</numerusform>
            <numerusform>Zabijasz ognistego diabła. Zdobywasz %n punktów doświadczenia!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You killed a %1. You get %n Experience!</source>
        <comment>Dragon</comment>
        <translation>
            <numerusform>Zabijasz smoka. Zdobywasz %n punkt doświadczenia!</numerusform>
            <numerusform>Zabijasz smoka. Zdobywasz %n punkty doświadczenia!</numerusform>
            <numerusform>Zabijasz smoka. Zdobywasz %n punktów doświadczenia!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You killed a %1. You get %n Experience!</source>
        <comment>Demon</comment>
        <translation>
            <numerusform>Zabijasz demona. Zdobywasz %n punkt doświadczenia!</numerusform>
            <numerusform>Zabijasz demona. Zdobywasz %n punkty doświadczenia!</numerusform>
            <numerusform>Zabijasz demona. Zdobywasz %n punktów doświadczenia!</numerusform>
        </translation>
    </message>
    <message>
        <source>Click to Train</source>
        <translation>Trenuj!</translation>
    </message>
    <message>
        <source>Click to train</source>
        <translation>Kliknij, by trenować</translation>
    </message>
    <message>
        <source>Your Skill as of now is %1</source>
        <translation>Twoja umiejętność wynosi teraz %1</translation>
    </message>
    <message>
        <source>Your Skill has improved!</source>
        <translation>Twoja umiejętność wzrosła!</translation>
    </message>
    <message>
        <source>Skill Improvement</source>
        <translation>Wzrost umiejętności</translation>
    </message>
    <message>
        <source>I am sorry that is as easy as the Enemies will go!</source>
        <translation>Przykro mi, słabszych wrogów już nie ma!</translation>
    </message>
</context>
<context>
    <name>StartupWindow</name>
    <message>
        <source>Information Center</source>
        <translation>Centrum informacji</translation>
    </message>
    <message>
        <source>Enter Your Character&apos;s Name</source>
        <translation>Imię twojej postaci</translation>
    </message>
    <message>
        <source>On To The Game!</source>
        <translation>Do gry!</translation>
    </message>
</context>
</TS>

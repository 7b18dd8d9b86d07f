<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About</source>
        <translation>Об игре</translation>
    </message>
    <message>
        <source>Designed and programmed by the Brawlvex developers.</source>
        <translation>Задумано и запрограммировано разработчиками Brawlvex.</translation>
    </message>
    <message>
        <source>© 2026 The Brawlvex developers, GPL-3.0-or-later</source>
        <translation>© 2026 разработчики Brawlvex, GPL-3.0-or-later</translation>
    </message>
</context>
<context>
    <name>BackDialog</name>
    <message>
        <source>Back!</source>
        <translation>Назад!</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Fight five enemies with a stick figure.
Qt&apos;s own options, such as -platform NAME and -style NAME, work as in every Qt program; the manual page lists them.</source>
        <translation>Сразитесь с пятью врагами в роли человечка из палочек.
Собственные параметры Qt, такие как -platform ИМЯ и -style ИМЯ, работают как в любой программе Qt; они перечислены на странице руководства.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Показать эту справку и выйти.</translation>
    </message>
    <message>
        <source>Show the game&apos;s name and version and exit.</source>
        <translation>Показать название и версию игры и выйти.</translation>
    </message>
    <message>
        <source>%1: unknown option &apos;%2&apos;; see &apos;%1 --help&apos;</source>
        <translation>%1: неизвестный параметр «%2»; см. «%1 --help»</translation>
    </message>
    <message>
        <source>%1: %2 See &apos;%1 --help&apos;.</source>
        <translation>%1: %2 См. «%1 --help».</translation>
    </message>
    <message>
        <source>%1: unexpected argument &apos;%2&apos;; see &apos;%1 --help&apos;</source>
        <translation>%1: лишний аргумент «%2»; см. «%1 --help»</translation>
    </message>
</context>
<context>
    <name>DisplayGuard</name>
    <message>
        <source>DISPLAY is not set</source>
        <translation>переменная DISPLAY не задана</translation>
    </message>
    <message>
        <source>no X server answers at DISPLAY=%1</source>
        <translation>X-сервер по DISPLAY=%1 не отвечает</translation>
    </message>
    <message>
        <source>WAYLAND_DISPLAY is not set</source>
        <translation>переменная WAYLAND_DISPLAY не задана</translation>
    </message>
    <message>
        <source>no Wayland compositor answers at WAYLAND_DISPLAY=%1</source>
        <translation>композитор Wayland по WAYLAND_DISPLAY=%1 не отвечает</translation>
    </message>
    <message>
        <source>%1; start the game from a desktop session, or set WAYLAND_DISPLAY to a running Wayland compositor&apos;s socket</source>
        <translation>%1; запустите игру из графического сеанса или укажите в WAYLAND_DISPLAY сокет работающего композитора Wayland</translation>
    </message>
    <message>
        <source>%1; start the game from a desktop session, or set DISPLAY to a running X server</source>
        <translation>%1; запустите игру из графического сеанса или укажите в DISPLAY работающий X-сервер</translation>
    </message>
    <message>
        <source>Qt&apos;s Wayland platform plugin &quot;%1&quot; is not installed; install it (on Debian, the package qt6-wayland), or start the game under X11</source>
        <translation>модуль платформы Wayland «%1» для Qt не установлен; установите его (в Debian — пакет qt6-wayland) или запустите игру под X11</translation>
    </message>
    <message>
        <source>Qt&apos;s &quot;%1&quot; platform failed to start; the installed ones are: %2</source>
        <translation>платформа Qt «%1» не запустилась; установлены: %2</translation>
    </message>
    <message>
        <source>Qt&apos;s &quot;%1&quot; platform is not installed; the installed ones are: %2</source>
        <translation>платформа Qt «%1» не установлена; установлены: %2</translation>
    </message>
    <message>
        <source>Qt&apos;s &quot;%1&quot; platform failed to start (%2); the installed ones are: %3</source>
        <translation>платформа Qt «%1» не запустилась (%2); установлены: %3</translation>
    </message>
    <message>
        <source>brawlvex: cannot open a window: %1</source>
        <translation>brawlvex: не удаётся открыть окно: %1</translation>
    </message>
    <message>
        <source>Qt&apos;s &quot;%1&quot; platform found no screen; the installed ones are: %2</source>
        <translation>платформа Qt «%1» не нашла экран; установлены: %2</translation>
    </message>
</context>
<context>
    <name>Enemy</name>
    <message>
        <source>Lion</source>
        <translation>Лев</translation>
    </message>
    <message>
        <source>Orc</source>
        <translation>Орк</translation>
    </message>
    <message>
        <source>Fire Devil</source>
        <translation>Огненный дьявол</translation>
    </message>
    <message>
        <source>Dragon</source>
        <translation>Дракон</translation>
    </message>
    <message>
        <source>Demon</source>
        <translation>Демон</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Attacking: To Attack you can either use your special moves or your Attack command.</source>
        <translation>Атака: используйте спецприёмы или команду «Атака».</translation>
    </message>
    <message>
        <source>With your attack command you get as many attacks as possible, unlike your special moves in which you get a limited amount of.</source>
        <translation>Обычная атака не ограничена, спецприёмы — ограничены.</translation>
    </message>
    <message>
        <source>Items: By using your items you can increase your health and the amount of damage you do. To use them simply go into the menu and select the desired item. Remember though you only get a certain amount of items. The armor and weapon upgrade&apos;s are automatically used when you get them.</source>
        <translation>Предметы: повышают здоровье и урон. Чтобы использовать предмет, выберите его в меню. Но помните, что их мало. Улучшения брони и оружия применяются сразу, как только вы их найдёте.</translation>
    </message>
    <message>
        <source>Dying: When you die you have 5 continues to use. Once your continues are up you will have to start over. If you kill an enemy and wish to continue fighting you can select a new enemy from the menu.</source>
        <translation>Смерть: после смерти у вас 5 продолжений. Когда они кончатся, придётся начать заново. Убив врага, можно выбрать в меню нового и сражаться дальше.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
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
        <translation>Щелчки тренировки</translation>
    </message>
    <message>
        <source>The player&apos;s health</source>
        <translation>Здоровье игрока</translation>
    </message>
    <message>
        <source>Enemies Health</source>
        <translation>Здоровье врага</translation>
    </message>
    <message>
        <source>The enemy&apos;s health</source>
        <translation>Здоровье врага</translation>
    </message>
    <message>
        <source>Inventory</source>
        <translation>Инвентарь</translation>
    </message>
    <message>
        <source>Superkick</source>
        <translation>Суперудар</translation>
    </message>
    <message>
        <source>High Punch</source>
        <translation>Апперкот</translation>
    </message>
    <message>
        <source>Sacrifice</source>
        <translation>Жертва</translation>
    </message>
    <message>
        <source>Attack!</source>
        <translation>Атака!</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Портрет</translation>
    </message>
    <message>
        <source>Experience:</source>
        <translation>Опыт:</translation>
    </message>
    <message>
        <source>Experience</source>
        <translation>Опыт</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Уровень:</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Уровень</translation>
    </message>
    <message>
        <source>Potions:</source>
        <translation>Зелья:</translation>
    </message>
    <message>
        <source>Potions</source>
        <translation>Зелья</translation>
    </message>
    <message>
        <source>SuperPotions:</source>
        <translation>Суперзелья:</translation>
    </message>
    <message>
        <source>Super potions</source>
        <translation>Суперзелья</translation>
    </message>
    <message>
        <source>PowerUps:</source>
        <translation>Усиления:</translation>
    </message>
    <message>
        <source>Power-ups</source>
        <translation>Усиления</translation>
    </message>
    <message>
        <source>Armor Upgrades:</source>
        <translation>Улучш. брони:</translation>
    </message>
    <message>
        <source>Armour upgrades</source>
        <translation>Улучшения брони</translation>
    </message>
    <message>
        <source>Weapon Upgrades:</source>
        <translation>Улучш. оружия:</translation>
    </message>
    <message>
        <source>Weapon upgrades</source>
        <translation>Улучшения оружия</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Продолжить</translation>
    </message>
    <message>
        <source>&amp;Restart</source>
        <translation>&amp;Заново</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>&amp;Items</source>
        <translation>&amp;Предметы</translation>
    </message>
    <message>
        <source>&amp;Potion</source>
        <translation>&amp;Зелье</translation>
    </message>
    <message>
        <source>&amp;Super Potion</source>
        <translation>&amp;Суперзелье</translation>
    </message>
    <message>
        <source>Power&amp;Up</source>
        <translation>&amp;Усиление</translation>
    </message>
    <message>
        <source>E&amp;nemy</source>
        <translation>&amp;Враг</translation>
    </message>
    <message>
        <source>&amp;Select Enemy</source>
        <translation>&amp;Выбрать врага</translation>
    </message>
    <message>
        <source>&amp;Lion</source>
        <translation>&amp;Лев</translation>
    </message>
    <message>
        <source>&amp;Orc</source>
        <translation>&amp;Орк</translation>
    </message>
    <message>
        <source>&amp;Fire Devil</source>
        <translation>Огненный &amp;дьявол</translation>
    </message>
    <message>
        <source>D&amp;ragon</source>
        <translation>Д&amp;ракон</translation>
    </message>
    <message>
        <source>&amp;Demon</source>
        <translation>Д&amp;емон</translation>
    </message>
    <message>
        <source>&amp;Harder Enemies</source>
        <translation>Враги &amp;сильнее</translation>
    </message>
    <message>
        <source>&amp;Easier Enemies</source>
        <translation>Враги с&amp;лабее</translation>
    </message>
    <message>
        <source>&amp;Inspect Dead Body</source>
        <translation>&amp;Обыскать тело</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Об игре</translation>
    </message>
</context>
<context>
    <name>Rules</name>
    <message numerus="yes">
        <source>You did %n Damage!<byte value="xd"/>
%1</source>
        <translation>
            <numerusform>Вы нанесли %n ед. урона!<byte value="xd"/>
%1</numerusform>
            <numerusform>Вы нанесли %n ед. урона!<byte value="xd"/>
%1</numerusform>
            <numerusform>Вы нанесли %n ед. урона!<byte value="xd"/>
%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You lost %n health.</source>
        <translation>
            <numerusform>Вы потеряли %n очко здоровья.</numerusform>
            <numerusform>Вы потеряли %n очка здоровья.</numerusform>
            <numerusform>Вы потеряли %n очков здоровья.</numerusform>
        </translation>
    </message>
    <message>
        <source>You lose, please play again.</source>
        <translation>Вы проиграли, сыграйте ещё раз.</translation>
    </message>
    <message>
        <source>Your Enemy is already dead! Select another enemy to fight or select a different enemy.</source>
        <translation>Ваш враг уже мёртв! Выберите другого врага для боя.</translation>
    </message>
    <message>
        <source>Your Enemy is already dead! Please select another enemy to fight or select a different enemy.</source>
        <translation>Ваш враг уже мёртв! Пожалуйста, выберите другого врага.</translation>
    </message>
    <message>
        <source>Just for running this program you automaticaly start at level 1 of boredom</source>
        <translation>Просто запустив эту программу, вы автоматически начинаете с 1-го уровня скуки</translation>
    </message>
    <message>
        <source>Battle Log</source>
        <translation>Журнал боя</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Счётчик</translation>
    </message>
    <message>
        <source>Your Health</source>
        <translation>Ваше здоровье</translation>
    </message>
    <message>
        <source>You have no more potions!</source>
        <translation>Зелий больше нет!</translation>
    </message>
    <message>
        <source>You gained 100 life!</source>
        <translation>Вы восстановили 100 очков здоровья!</translation>
    </message>
    <message>
        <source>You gained 150 life!</source>
        <translation>Вы восстановили 150 очков здоровья!</translation>
    </message>
    <message>
        <source>You have no more PowerUps!</source>
        <translation>Усилений больше нет!</translation>
    </message>
    <message>
        <source>MMMM Power!</source>
        <translation>М-м-м, мощь!</translation>
    </message>
    <message numerus="yes">
        <source>You have %n continues left.</source>
        <translation>
            <numerusform>У вас осталось %n продолжение.</numerusform>
            <numerusform>У вас осталось %n продолжения.</numerusform>
            <numerusform>У вас осталось %n продолжений.</numerusform>
        </translation>
    </message>
    <message>
        <source>You have no more Continues, Game Over.</source>
        <translation>Продолжений больше нет. Игра окончена.</translation>
    </message>
    <message>
        <source>You Have Reached Level %1!</source>
        <translation>Вы достигли уровня %1!</translation>
    </message>
    <message>
        <source>Level Analyzer</source>
        <translation>Анализ уровня</translation>
    </message>
    <message>
        <source>You Found a Potion! </source>
        <translation>Вы нашли зелье! </translation>
    </message>
    <message>
        <source>You Found a Super Potion! </source>
        <translation>Вы нашли суперзелье! </translation>
    </message>
    <message>
        <source>You Found a PowerUp! </source>
        <translation>Вы нашли усиление! </translation>
    </message>
    <message>
        <source>You Found a Armor Upgrade! </source>
        <translation>Вы нашли улучшение брони! </translation>
    </message>
    <message>
        <source>You Found a Weapon Upgrade! </source>
        <translation>Вы нашли улучшение оружия! </translation>
    </message>
    <message>
        <source>Your Enemy is not dead!</source>
        <translation>Ваш враг ещё жив!</translation>
    </message>
    <message>
        <source>The Body was empty. </source>
        <translation>На теле ничего не нашлось. </translation>
    </message>
    <message>
        <source>You did 150 damage! You take 50 in return.</source>
        <translation>Вы нанесли 150 ед. урона! Ответный урон: 50.</translation>
    </message>
    <message>
        <source>You did 50 damage! You take 0 in return.</source>
        <translation>Вы нанесли 50 ед. урона! Ответный урон: 0.</translation>
    </message>
    <message>
        <source>You did 200 damage! You take 200 in return.</source>
        <translation>Вы нанесли 200 ед. урона! Ответный урон: 200.</translation>
    </message>
    <message>
        <source>You have no more of that special move!</source>
        <translation>Этот спецприём закончился!</translation>
    </message>
    <message numerus="yes">
        <source>You killed a %1. You get %n Experience!</source>
        <comment>Lion</comment>
        <translation>
            <numerusform>Вы убили льва. Получено %n очко опыта!</numerusform>
            <numerusform>Вы убили льва. Получено %n очка опыта!</numerusform>
            <numerusform>Вы убили льва. Получено %n очков опыта!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You killed a %1. You get %n Experience!</source>
        <comment>Orc</comment>
        <translation>
            <numerusform>Вы убили орка. Получено %n очко опыта!</numerusform>
            <numerusform>Вы убили орка. Получено %n очка опыта!</numerusform>
            <numerusform>Вы убили орка. Получено %n очков опыта!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You killed a %1. You get %n Experience!</source>
        <comment>Fire Devil</comment>
        <translation>
            <numerusform>Вы убили огненного дьявола. Получено %n очко опыта!</numerusform>
            <numerusform>Вы убили огненного дьявола. Получено %n очка опыта!</numerusform>
            <numerusform>Вы убили огненного дьявола. Получено %n очков опыта!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You killed a %1. You get %n Experience!</source>
        <comment>Dragon</comment>
        <translation>
            <numerusform>Вы убили дракона. Получено %n очко опыта!</numerusform>
            <numerusform>Вы убили дракона. Получено %n очка опыта!</numerusform>
            <numerusform>Вы убили дракона. Получено %n очков опыта!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You killed a %1. You get %n Experience!</source>
        <comment>Demon</comment>
        <translation>
            <numerusform>Вы убили демона. Получено %n очко опыта!</numerusform>
            <numerusform>Вы убили демона. Получено %n очка опыта!</numerusform>
            <numerusform>Вы убили демона. Получено %n очков опыта!</numerusform>
        </translation>
    </message>
    <message>
        <source>Click to Train</source>
        <translation>Тренировка</translation>
    </message>
    <message>
        <source>Click to train</source>
        <translation>Щёлкните для тренировки</translation>
    </message>
    <message>
        <source>Your Skill as of now is %1</source>
        <translation>Ваше мастерство сейчас: %1</translation>
    </message>
    <message>
        <source>Your Skill has improved!</source>
        <translation>Ваше мастерство выросло!</translation>
    </message>
    <message>
        <source>Skill Improvement</source>
        <translation>Рост мастерства</translation>
    </message>
    <message>
        <source>I am sorry that is as easy as the Enemies will go!</source>
        <translation>Простите, но слабее врагов не бывает!</translation>
    </message>
</context>
<context>
    <name>StartupWindow</name>
    <message>
        <source>Information Center</source>
        <translation>Информационный центр</translation>
    </message>
    <message>
        <source>Enter Your Character&apos;s Name</source>
        <translation>Имя вашего персонажа</translation>
    </message>
    <message>
        <source>On To The Game!</source>
        <translation>В игру!</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Designed and programmed by the Brawlvex developers.</source>
        <translation>Conçu et programmé par les développeurs de Brawlvex.</translation>
    </message>
    <message>
        <source>© 2026 The Brawlvex developers, GPL-3.0-or-later</source>
        <translation>© 2026 les développeurs de Brawlvex, GPL-3.0-or-later</translation>
    </message>
</context>
<context>
    <name>BackDialog</name>
    <message>
        <source>Back!</source>
        <translation>Retour&#xa0;!</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Fight five enemies with a stick figure.
Qt&apos;s own options, such as -platform NAME and -style NAME, work as in every Qt program; the manual page lists them.</source>
        <translation>Affrontez cinq ennemis avec un bonhomme allumette.
Les options de Qt, comme -platform NOM et -style NOM, fonctionnent comme dans tout programme Qt&#xa0;; la page de manuel les énumère.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Afficher cette aide et quitter.</translation>
    </message>
    <message>
        <source>Show the game&apos;s name and version and exit.</source>
        <translation>Afficher le nom et la version du jeu et quitter.</translation>
    </message>
    <message>
        <source>%1: unknown option &apos;%2&apos;; see &apos;%1 --help&apos;</source>
        <translation>%1&#xa0;: option inconnue «&#xa0;%2&#xa0;»&#xa0;; voir «&#xa0;%1 --help&#xa0;»</translation>
    </message>
    <message>
        <source>%1: %2 See &apos;%1 --help&apos;.</source>
        <translation>%1&#xa0;: %2 Voir «&#xa0;%1 --help&#xa0;».</translation>
    </message>
    <message>
        <source>%1: unexpected argument &apos;%2&apos;; see &apos;%1 --help&apos;</source>
        <translation>%1&#xa0;: argument inattendu «&#xa0;%2&#xa0;»&#xa0;; voir «&#xa0;%1 --help&#xa0;»</translation>
    </message>
</context>
<context>
    <name>DisplayGuard</name>
    <message>
        <source>DISPLAY is not set</source>
        <translation>DISPLAY n’est pas défini</translation>
    </message>
    <message>
        <source>no X server answers at DISPLAY=%1</source>
        <translation>aucun serveur X ne répond à DISPLAY=%1</translation>
    </message>
    <message>
        <source>WAYLAND_DISPLAY is not set</source>
        <translation>WAYLAND_DISPLAY n’est pas défini</translation>
    </message>
    <message>
        <source>no Wayland compositor answers at WAYLAND_DISPLAY=%1</source>
        <translation>aucun compositeur Wayland ne répond à WAYLAND_DISPLAY=%1</translation>
    </message>
    <message>
        <source>%1; start the game from a desktop session, or set WAYLAND_DISPLAY to a running Wayland compositor&apos;s socket</source>
        <translation>%1&#xa0;; lancez le jeu depuis une session de bureau ou faites pointer WAYLAND_DISPLAY vers la socket d’un compositeur Wayland actif</translation>
    </message>
    <message>
        <source>%1; start the game from a desktop session, or set DISPLAY to a running X server</source>
        <translation>%1&#xa0;; lancez le jeu depuis une session de bureau ou faites pointer DISPLAY vers un serveur X actif</translation>
    </message>
    <message>
        <source>Qt&apos;s Wayland platform plugin &quot;%1&quot; is not installed; install it (on Debian, the package qt6-wayland), or start the game under X11</source>
        <translation>le greffon de plateforme Wayland «&#xa0;%1&#xa0;» de Qt n’est pas installé&#xa0;; installez-le (sous Debian, le paquet qt6-wayland) ou lancez le jeu sous X11</translation>
    </message>
    <message>
        <source>Qt&apos;s &quot;%1&quot; platform failed to start; the installed ones are: %2</source>
        <translation>la plateforme «&#xa0;%1&#xa0;» de Qt n’a pas pu démarrer&#xa0;; plateformes installées&#xa0;: %2</translation>
    </message>
    <message>
        <source>Qt&apos;s &quot;%1&quot; platform is not installed; the installed ones are: %2</source>
        <translation>la plateforme «&#xa0;%1&#xa0;» de Qt n’est pas installée&#xa0;; plateformes installées&#xa0;: %2</translation>
    </message>
    <message>
        <source>Qt&apos;s &quot;%1&quot; platform failed to start (%2); the installed ones are: %3</source>
        <translation>la plateforme «&#xa0;%1&#xa0;» de Qt n’a pas pu démarrer (%2)&#xa0;; plateformes installées&#xa0;: %3</translation>
    </message>
    <message>
        <source>brawlvex: cannot open a window: %1</source>
        <translation>brawlvex&#xa0;: impossible d’ouvrir une fenêtre&#xa0;: %1</translation>
    </message>
    <message>
        <source>Qt&apos;s &quot;%1&quot; platform found no screen; the installed ones are: %2</source>
        <translation>la plateforme «&#xa0;%1&#xa0;» de Qt n’a trouvé aucun écran&#xa0;; plateformes installées&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>Enemy</name>
    <message>
        <source>Lion</source>
        <translation>Lion</translation>
    </message>
    <message>
        <source>Orc</source>
        <translation>Orc</translation>
    </message>
    <message>
        <source>Fire Devil</source>
        <translation>Diable de feu</translation>
    </message>
    <message>
        <source>Dragon</source>
        <translation>Dragon</translation>
    </message>
    <message>
        <source>Demon</source>
        <translation>Démon</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Attacking: To Attack you can either use your special moves or your Attack command.</source>
        <translation>Attaquer&#xa0;: utilisez vos coups spéciaux ou la commande Attaque.</translation>
    </message>
    <message>
        <source>With your attack command you get as many attacks as possible, unlike your special moves in which you get a limited amount of.</source>
        <translation>L’attaque est illimitée, vos coups spéciaux sont en nombre limité.</translation>
    </message>
    <message>
        <source>Items: By using your items you can increase your health and the amount of damage you do. To use them simply go into the menu and select the desired item. Remember though you only get a certain amount of items. The armor and weapon upgrade&apos;s are automatically used when you get them.</source>
        <translation>Objets&#xa0;: ils augmentent votre santé et vos dégâts. Choisissez simplement l’objet voulu dans le menu. Leur nombre est limité. Les améliorations d’armure et d’arme s’appliquent dès que vous les trouvez.</translation>
    </message>
    <message>
        <source>Dying: When you die you have 5 continues to use. Once your continues are up you will have to start over. If you kill an enemy and wish to continue fighting you can select a new enemy from the menu.</source>
        <translation>Mort&#xa0;: à votre mort, vous avez 5 continues. Une fois épuisés, il faut recommencer. Si vous tuez un ennemi et voulez continuer, choisissez un nouvel ennemi dans le menu.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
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
        <translation>Clics d’entraînement</translation>
    </message>
    <message>
        <source>The player&apos;s health</source>
        <translation>Santé du joueur</translation>
    </message>
    <message>
        <source>Enemies Health</source>
        <translation>Santé ennemi</translation>
    </message>
    <message>
        <source>The enemy&apos;s health</source>
        <translation>Santé de l’ennemi</translation>
    </message>
    <message>
        <source>Inventory</source>
        <translation>Inventaire</translation>
    </message>
    <message>
        <source>Superkick</source>
        <translation>Super coup</translation>
    </message>
    <message>
        <source>High Punch</source>
        <translation>Uppercut</translation>
    </message>
    <message>
        <source>Sacrifice</source>
        <translation>Sacrifice</translation>
    </message>
    <message>
        <source>Attack!</source>
        <translation>Attaque&#xa0;!</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Experience:</source>
        <translation>Expérience&#xa0;:</translation>
    </message>
    <message>
        <source>Experience</source>
        <translation>Expérience</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Niveau&#xa0;:</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Potions:</source>
        <translation>Potions&#xa0;:</translation>
    </message>
    <message>
        <source>Potions</source>
        <translation>Potions</translation>
    </message>
    <message>
        <source>SuperPotions:</source>
        <translation>Superpotions&#xa0;:</translation>
    </message>
    <message>
        <source>Super potions</source>
        <translation>Superpotions</translation>
    </message>
    <message>
        <source>PowerUps:</source>
        <translation>Bonus&#xa0;:</translation>
    </message>
    <message>
        <source>Power-ups</source>
        <translation>Bonus</translation>
    </message>
    <message>
        <source>Armor Upgrades:</source>
        <translation>Amél. d’armure&#xa0;:</translation>
    </message>
    <message>
        <source>Armour upgrades</source>
        <translation>Améliorations d’armure</translation>
    </message>
    <message>
        <source>Weapon Upgrades:</source>
        <translation>Amél. d’arme&#xa0;:</translation>
    </message>
    <message>
        <source>Weapon upgrades</source>
        <translation>Améliorations d’arme</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Continuer</translation>
    </message>
    <message>
        <source>&amp;Restart</source>
        <translation>&amp;Recommencer</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Items</source>
        <translation>&amp;Objets</translation>
    </message>
    <message>
        <source>&amp;Potion</source>
        <translation>&amp;Potion</translation>
    </message>
    <message>
        <source>&amp;Super Potion</source>
        <translation>&amp;Superpotion</translation>
    </message>
    <message>
        <source>Power&amp;Up</source>
        <translation>&amp;Bonus</translation>
    </message>
    <message>
        <source>E&amp;nemy</source>
        <translation>&amp;Ennemi</translation>
    </message>
    <message>
        <source>&amp;Select Enemy</source>
        <translation>&amp;Choisir l’ennemi</translation>
    </message>
    <message>
        <source>&amp;Lion</source>
        <translation>&amp;Lion</translation>
    </message>
    <message>
        <source>&amp;Orc</source>
        <translation>&amp;Orc</translation>
    </message>
    <message>
        <source>&amp;Fire Devil</source>
        <translation>Diable de &amp;feu</translation>
    </message>
    <message>
        <source>D&amp;ragon</source>
        <translation>&amp;Dragon</translation>
    </message>
    <message>
        <source>&amp;Demon</source>
        <translation>Dé&amp;mon</translation>
    </message>
    <message>
        <source>&amp;Harder Enemies</source>
        <translation>Ennemis plus &amp;forts</translation>
    </message>
    <message>
        <source>&amp;Easier Enemies</source>
        <translation>Ennemis plus f&amp;aibles</translation>
    </message>
    <message>
        <source>&amp;Inspect Dead Body</source>
        <translation>Fouiller le ca&amp;davre</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
</context>
<context>
    <name>Rules</name>
    <message numerus="yes">
        <source>You did %n Damage!<byte value="xd"/>
%1</source>
        <translation>
            <numerusform>Vous infligez %n dégât&#xa0;!<byte value="xd"/>
%1</numerusform>
            <numerusform>Vous infligez %n dégâts&#xa0;!<byte value="xd"/>
%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You lost %n health.</source>
        <translation>
            <numerusform>Vous perdez %n point de santé.</numerusform>
            <numerusform>Vous perdez %n points de santé.</numerusform>
        </translation>
    </message>
    <message>
        <source>You lose, please play again.</source>
        <translation>Vous avez perdu, rejouez.</translation>
    </message>
    <message>
        <source>Your Enemy is already dead! Select another enemy to fight or select a different enemy.</source>
        <translation>Votre ennemi est déjà mort&#xa0;! Choisissez un autre ennemi à combattre.</translation>
    </message>
    <message>
        <source>Your Enemy is already dead! Please select another enemy to fight or select a different enemy.</source>
        <translation>Votre ennemi est déjà mort&#xa0;! Veuillez choisir un autre ennemi.</translation>
    </message>
    <message>
        <source>Just for running this program you automaticaly start at level 1 of boredom</source>
        <translation>Rien qu’en lançant ce programme, vous êtes d’office au niveau 1 de l’ennui</translation>
    </message>
    <message>
        <source>Battle Log</source>
        <translation>Journal de combat</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Compteur</translation>
    </message>
    <message>
        <source>Your Health</source>
        <translation>Votre santé</translation>
    </message>
    <message>
        <source>You have no more potions!</source>
        <translation>Vous n’avez plus de potions&#xa0;!</translation>
    </message>
    <message>
        <source>You gained 100 life!</source>
        <translation>Vous regagnez 100 de santé&#xa0;!</translation>
    </message>
    <message>
        <source>You gained 150 life!</source>
        <translation>Vous regagnez 150 de santé&#xa0;!</translation>
    </message>
    <message>
        <source>You have no more PowerUps!</source>
        <translation>Vous n’avez plus de bonus&#xa0;!</translation>
    </message>
    <message>
        <source>MMMM Power!</source>
        <translation>MMMM, la puissance&#xa0;!</translation>
    </message>
    <message numerus="yes">
        <source>You have %n continues left.</source>
        <translation>
            <numerusform>Il vous reste %n continue.</numerusform>
            <numerusform>Il vous reste %n continues.</numerusform>
        </translation>
    </message>
    <message>
        <source>You have no more Continues, Game Over.</source>
        <translation>Plus de continues. Game Over.</translation>
    </message>
    <message>
        <source>You Have Reached Level %1!</source>
        <translation>Vous avez atteint le niveau %1&#xa0;!</translation>
    </message>
    <message>
        <source>Level Analyzer</source>
        <translation>Analyse du niveau</translation>
    </message>
    <message>
        <source>You Found a Potion! </source>
        <translation>Vous trouvez une potion&#xa0;! </translation>
    </message>
    <message>
        <source>You Found a Super Potion! </source>
        <translation>Vous trouvez une superpotion&#xa0;! </translation>
    </message>
    <message>
        <source>You Found a PowerUp! </source>
        <translation>Vous trouvez un bonus&#xa0;! </translation>
    </message>
    <message>
        <source>You Found a Armor Upgrade! </source>
        <translation>Vous trouvez une amélioration d’armure&#xa0;! </translation>
    </message>
    <message>
        <source>You Found a Weapon Upgrade! </source>
        <translation>Vous trouvez une amélioration d’arme&#xa0;! </translation>
    </message>
    <message>
        <source>Your Enemy is not dead!</source>
        <translation>Votre ennemi n’est pas mort&#xa0;!</translation>
    </message>
    <message>
        <source>The Body was empty. </source>
        <translation>Il n’y avait rien sur le cadavre. </translation>
    </message>
    <message>
        <source>You did 150 damage! You take 50 in return.</source>
        <translation>Vous infligez 150 dégâts&#xa0;! Vous en subissez 50.</translation>
    </message>
    <message>
        <source>You did 50 damage! You take 0 in return.</source>
        <translation>Vous infligez 50 dégâts&#xa0;! Vous en subissez 0.</translation>
    </message>
    <message>
        <source>You did 200 damage! You take 200 in return.</source>
        <translation>Vous infligez 200 dégâts&#xa0;! Vous en subissez 200.</translation>
    </message>
    <message>
        <source>You have no more of that special move!</source>
        <translation>Vous n’avez plus ce coup spécial&#xa0;!</translation>
    </message>
    <message numerus="yes">
        <source>You killed a %1. You get %n Experience!</source>
        <comment>Lion</comment>
        <translation>
            <numerusform>Vous avez tué un lion. Vous gagnez %n point d’expérience&#xa0;!</numerusform>
            <numerusform>Vous avez tué un lion. Vous gagnez %n points d’expérience&#xa0;!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You killed a %1. You get %n Experience!</source>
        <comment>Orc</comment>
        <translation>
            <numerusform>Vous avez tué un orc. Vous gagnez %n point d’expérience&#xa0;!</numerusform>
            <numerusform>Vous avez tué un orc. Vous gagnez %n points d’expérience&#xa0;!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You killed a %1. You get %n Experience!</source>
        <comment>Fire Devil</comment>
        <translation>
            <numerusform>Vous avez tué un diable de feu. Vous gagnez %n point d’expérience&#xa0;!</numerusform>
            <numerusform>Vous avez tué un diable de feu. Vous gagnez %n points d’expérience&#xa0;!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You killed a %1. You get %n Experience!</source>
        <comment>Dragon</comment>
        <translation>
            <numerusform>Vous avez tué un dragon. Vous gagnez %n point d’expérience&#xa0;!</numerusform>
            <numerusform>Vous avez tué un dragon. Vous gagnez %n points d’expérience&#xa0;!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You killed a %1. You get %n Experience!</source>
        <comment>Demon</comment>
        <translation>
            <numerusform>Vous avez tué un démon. Vous gagnez %n point d’expérience&#xa0;!</numerusform>
            <numerusform>Vous avez tué un démon. Vous gagnez %n points d’expérience&#xa0;!</numerusform>
        </translation>
    </message>
    <message>
        <source>Click to Train</source>
        <translation>Entraînement</translation>
    </message>
    <message>
        <source>Click to train</source>
        <translation>Cliquez pour vous entraîner</translation>
    </message>
    <message>
        <source>Your Skill as of now is %1</source>
        <translation>Votre compétence est maintenant de %1</translation>
    </message>
    <message>
        <source>Your Skill has improved!</source>
        <translation>Votre compétence a progressé&#xa0;!</translation>
    </message>
    <message>
        <source>Skill Improvement</source>
        <translation>Compétence améliorée</translation>
    </message>
    <message>
        <source>I am sorry that is as easy as the Enemies will go!</source>
        <translation>Désolé, les ennemis ne peuvent pas être plus faibles&#xa0;!</translation>
    </message>
</context>
<context>
    <name>StartupWindow</name>
    <message>
        <source>Information Center</source>
        <translation>Centre d’information</translation>
    </message>
    <message>
        <source>Enter Your Character&apos;s Name</source>
        <translation>Nom de votre personnage</translation>
    </message>
    <message>
        <source>On To The Game!</source>
        <translation>En avant&#xa0;!</translation>
    </message>
</context>
</TS>

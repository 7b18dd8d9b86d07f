<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Designed and programmed by the Brawlvex developers.</source>
        <translation>Diseñado y programado por los desarrolladores de Brawlvex.</translation>
    </message>
    <message>
        <source>© 2026 The Brawlvex developers, GPL-3.0-or-later</source>
        <translation>© 2026 los desarrolladores de Brawlvex, GPL-3.0-or-later</translation>
    </message>
</context>
<context>
    <name>BackDialog</name>
    <message>
        <source>Back!</source>
        <translation>¡Volver!</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Fight five enemies with a stick figure.
Qt&apos;s own options, such as -platform NAME and -style NAME, work as in every Qt program; the manual page lists them.</source>
        <translation>Lucha contra cinco enemigos con un monigote.
Las opciones propias de Qt, como -platform NOMBRE y -style NOMBRE, funcionan como en cualquier programa Qt; la página de manual las enumera.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Muestra esta ayuda y sale.</translation>
    </message>
    <message>
        <source>Show the game&apos;s name and version and exit.</source>
        <translation>Muestra el nombre y la versión del juego y sale.</translation>
    </message>
    <message>
        <source>%1: unknown option &apos;%2&apos;; see &apos;%1 --help&apos;</source>
        <translation>%1: opción desconocida «%2»; consulta «%1 --help»</translation>
    </message>
    <message>
        <source>%1: %2 See &apos;%1 --help&apos;.</source>
        <translation>%1: %2 Consulta «%1 --help».</translation>
    </message>
    <message>
        <source>%1: unexpected argument &apos;%2&apos;; see &apos;%1 --help&apos;</source>
        <translation>%1: argumento inesperado «%2»; consulta «%1 --help»</translation>
    </message>
</context>
<context>
    <name>DisplayGuard</name>
    <message>
        <source>DISPLAY is not set</source>
        <translation>DISPLAY no está definida</translation>
    </message>
    <message>
        <source>no X server answers at DISPLAY=%1</source>
        <translation>ningún servidor X responde en DISPLAY=%1</translation>
    </message>
    <message>
        <source>WAYLAND_DISPLAY is not set</source>
        <translation>WAYLAND_DISPLAY no está definida</translation>
    </message>
    <message>
        <source>no Wayland compositor answers at WAYLAND_DISPLAY=%1</source>
        <translation>ningún compositor Wayland responde en WAYLAND_DISPLAY=%1</translation>
    </message>
    <message>
        <source>%1; start the game from a desktop session, or set WAYLAND_DISPLAY to a running Wayland compositor&apos;s socket</source>
        <translation>%1; inicia el juego desde una sesión de escritorio o define WAYLAND_DISPLAY con el socket de un compositor Wayland en marcha</translation>
    </message>
    <message>
        <source>%1; start the game from a desktop session, or set DISPLAY to a running X server</source>
        <translation>%1; inicia el juego desde una sesión de escritorio o define DISPLAY con un servidor X en marcha</translation>
    </message>
    <message>
        <source>Qt&apos;s Wayland platform plugin &quot;%1&quot; is not installed; install it (on Debian, the package qt6-wayland), or start the game under X11</source>
        <translation>el complemento de plataforma Wayland «%1» de Qt no está instalado; instálalo (en Debian, el paquete qt6-wayland) o inicia el juego en X11</translation>
    </message>
    <message>
        <source>Qt&apos;s &quot;%1&quot; platform failed to start; the installed ones are: %2</source>
        <translation>la plataforma «%1» de Qt no pudo iniciarse; las instaladas son: %2</translation>
    </message>
    <message>
        <source>Qt&apos;s &quot;%1&quot; platform is not installed; the installed ones are: %2</source>
        <translation>la plataforma «%1» de Qt no está instalada; las instaladas son: %2</translation>
    </message>
    <message>
        <source>Qt&apos;s &quot;%1&quot; platform failed to start (%2); the installed ones are: %3</source>
        <translation>la plataforma «%1» de Qt no pudo iniciarse (%2); las instaladas son: %3</translation>
    </message>
    <message>
        <source>brawlvex: cannot open a window: %1</source>
        <translation>brawlvex: no se puede abrir una ventana: %1</translation>
    </message>
    <message>
        <source>Qt&apos;s &quot;%1&quot; platform found no screen; the installed ones are: %2</source>
        <translation>la plataforma «%1» de Qt no encontró ninguna pantalla; las instaladas son: %2</translation>
    </message>
</context>
<context>
    <name>Enemy</name>
    <message>
        <source>Lion</source>
        <translation>León</translation>
    </message>
    <message>
        <source>Orc</source>
        <translation>Orco</translation>
    </message>
    <message>
        <source>Fire Devil</source>
        <translation>Diablo de fuego</translation>
    </message>
    <message>
        <source>Dragon</source>
        <translation>Dragón</translation>
    </message>
    <message>
        <source>Demon</source>
        <translation>Demonio</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Attacking: To Attack you can either use your special moves or your Attack command.</source>
        <translation>Atacar: puedes usar tus golpes especiales o el comando Ataque.</translation>
    </message>
    <message>
        <source>With your attack command you get as many attacks as possible, unlike your special moves in which you get a limited amount of.</source>
        <translation>El ataque normal es ilimitado; los golpes especiales, no.</translation>
    </message>
    <message>
        <source>Items: By using your items you can increase your health and the amount of damage you do. To use them simply go into the menu and select the desired item. Remember though you only get a certain amount of items. The armor and weapon upgrade&apos;s are automatically used when you get them.</source>
        <translation>Objetos: aumentan tu salud y el daño que haces. Para usarlos, elige el objeto en el menú. Pero recuerda que son limitados. Las mejoras de armadura y de arma se usan solas al conseguirlas.</translation>
    </message>
    <message>
        <source>Dying: When you die you have 5 continues to use. Once your continues are up you will have to start over. If you kill an enemy and wish to continue fighting you can select a new enemy from the menu.</source>
        <translation>Morir: al morir tienes 5 continues. Cuando se acaben, tendrás que empezar de nuevo. Si matas a un enemigo y quieres seguir luchando, elige otro enemigo en el menú.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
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
        <translation>Clics de entrenamiento</translation>
    </message>
    <message>
        <source>The player&apos;s health</source>
        <translation>Salud del jugador</translation>
    </message>
    <message>
        <source>Enemies Health</source>
        <translation>Salud del enemigo</translation>
    </message>
    <message>
        <source>The enemy&apos;s health</source>
        <translation>Salud del enemigo</translation>
    </message>
    <message>
        <source>Inventory</source>
        <translation>Inventario</translation>
    </message>
    <message>
        <source>Superkick</source>
        <translation>Superpatada</translation>
    </message>
    <message>
        <source>High Punch</source>
        <translation>Puñetazo</translation>
    </message>
    <message>
        <source>Sacrifice</source>
        <translation>Sacrificio</translation>
    </message>
    <message>
        <source>Attack!</source>
        <translation>¡Ataque!</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Retrato</translation>
    </message>
    <message>
        <source>Experience:</source>
        <translation>Experiencia:</translation>
    </message>
    <message>
        <source>Experience</source>
        <translation>Experiencia</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Nivel:</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Potions:</source>
        <translation>Poc.:</translation>
    </message>
    <message>
        <source>Potions</source>
        <translation>Pociones</translation>
    </message>
    <message>
        <source>SuperPotions:</source>
        <translation>Superpoc.:</translation>
    </message>
    <message>
        <source>Super potions</source>
        <translation>Superpociones</translation>
    </message>
    <message>
        <source>PowerUps:</source>
        <translation>Potenc.:</translation>
    </message>
    <message>
        <source>Power-ups</source>
        <translation>Potenciadores</translation>
    </message>
    <message>
        <source>Armor Upgrades:</source>
        <translation>Mej. armadura:</translation>
    </message>
    <message>
        <source>Armour upgrades</source>
        <translation>Mejoras de armadura</translation>
    </message>
    <message>
        <source>Weapon Upgrades:</source>
        <translation>Mej. arma:</translation>
    </message>
    <message>
        <source>Weapon upgrades</source>
        <translation>Mejoras de arma</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Continuar</translation>
    </message>
    <message>
        <source>&amp;Restart</source>
        <translation>&amp;Reiniciar</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Items</source>
        <translation>&amp;Objetos</translation>
    </message>
    <message>
        <source>&amp;Potion</source>
        <translation>&amp;Poción</translation>
    </message>
    <message>
        <source>&amp;Super Potion</source>
        <translation>&amp;Superpoción</translation>
    </message>
    <message>
        <source>Power&amp;Up</source>
        <translation>Po&amp;tenciador</translation>
    </message>
    <message>
        <source>E&amp;nemy</source>
        <translation>&amp;Enemigo</translation>
    </message>
    <message>
        <source>&amp;Select Enemy</source>
        <translation>&amp;Elegir enemigo</translation>
    </message>
    <message>
        <source>&amp;Lion</source>
        <translation>&amp;León</translation>
    </message>
    <message>
        <source>&amp;Orc</source>
        <translation>&amp;Orco</translation>
    </message>
    <message>
        <source>&amp;Fire Devil</source>
        <translation>Diablo de &amp;fuego</translation>
    </message>
    <message>
        <source>D&amp;ragon</source>
        <translation>D&amp;ragón</translation>
    </message>
    <message>
        <source>&amp;Demon</source>
        <translation>&amp;Demonio</translation>
    </message>
    <message>
        <source>&amp;Harder Enemies</source>
        <translation>Enemigos más &amp;fuertes</translation>
    </message>
    <message>
        <source>&amp;Easier Enemies</source>
        <translation>Enemigos más &amp;débiles</translation>
    </message>
    <message>
        <source>&amp;Inspect Dead Body</source>
        <translation>Registrar el &amp;cadáver</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
</context>
<context>
    <name>Rules</name>
    <message numerus="yes">
        <source>You did %n Damage!<byte value="xd"/>
%1</source>
        <translation>
            <numerusform>¡Haces %n de daño!<byte value="xd"/>
%1</numerusform>
            <numerusform>¡Haces %n de daño!<byte value="xd"/>
%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You lost %n health.</source>
        <translation>
            <numerusform>Pierdes %n de salud.</numerusform>
            <numerusform>Pierdes %n de salud.</numerusform>
        </translation>
    </message>
    <message>
        <source>You lose, please play again.</source>
        <translation>Has perdido, vuelve a jugar.</translation>
    </message>
    <message>
        <source>Your Enemy is already dead! Select another enemy to fight or select a different enemy.</source>
        <translation>¡Tu enemigo ya está muerto! Elige otro enemigo para luchar.</translation>
    </message>
    <message>
        <source>Your Enemy is already dead! Please select another enemy to fight or select a different enemy.</source>
        <translation>¡Tu enemigo ya está muerto! Por favor, elige otro enemigo.</translation>
    </message>
    <message>
        <source>Just for running this program you automaticaly start at level 1 of boredom</source>
        <translation>Solo por abrir este programa empiezas automáticamente en el nivel 1 de aburrimiento</translation>
    </message>
    <message>
        <source>Battle Log</source>
        <translation>Registro de combate</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Contador</translation>
    </message>
    <message>
        <source>Your Health</source>
        <translation>Tu salud</translation>
    </message>
    <message>
        <source>You have no more potions!</source>
        <translation>¡No te quedan pociones!</translation>
    </message>
    <message>
        <source>You gained 100 life!</source>
        <translation>¡Recuperas 100 de salud!</translation>
    </message>
    <message>
        <source>You gained 150 life!</source>
        <translation>¡Recuperas 150 de salud!</translation>
    </message>
    <message>
        <source>You have no more PowerUps!</source>
        <translation>¡No te quedan potenciadores!</translation>
    </message>
    <message>
        <source>MMMM Power!</source>
        <translation>¡MMMM, poder!</translation>
    </message>
    <message numerus="yes">
        <source>You have %n continues left.</source>
        <translation>
            <numerusform>Te queda %n continue.</numerusform>
            <numerusform>Te quedan %n continues.</numerusform>
        </translation>
    </message>
    <message>
        <source>You have no more Continues, Game Over.</source>
        <translation>No te quedan continues. Fin del juego.</translation>
    </message>
    <message>
        <source>You Have Reached Level %1!</source>
        <translation>¡Has alcanzado el nivel %1!</translation>
    </message>
    <message>
        <source>Level Analyzer</source>
        <translation>Análisis de nivel</translation>
    </message>
    <message>
        <source>You Found a Potion! </source>
        <translation>¡Has encontrado una poción! </translation>
    </message>
    <message>
        <source>You Found a Super Potion! </source>
        <translation>¡Has encontrado una superpoción! </translation>
    </message>
    <message>
        <source>You Found a PowerUp! </source>
        <translation>¡Has encontrado un potenciador! </translation>
    </message>
    <message>
        <source>You Found a Armor Upgrade! </source>
        <translation>¡Has encontrado una mejora de armadura! </translation>
    </message>
    <message>
        <source>You Found a Weapon Upgrade! </source>
        <translation>¡Has encontrado una mejora de arma! </translation>
    </message>
    <message>
        <source>Your Enemy is not dead!</source>
        <translation>¡Tu enemigo no está muerto!</translation>
    </message>
    <message>
        <source>The Body was empty. </source>
        <translation>El cadáver no llevaba nada encima. </translation>
    </message>
    <message>
        <source>You did 150 damage! You take 50 in return.</source>
        <translation>¡Haces 150 de daño! Recibes 50 a cambio.</translation>
    </message>
    <message>
        <source>You did 50 damage! You take 0 in return.</source>
        <translation>¡Haces 50 de daño! Recibes 0 a cambio.</translation>
    </message>
    <message>
        <source>You did 200 damage! You take 200 in return.</source>
        <translation>¡Haces 200 de daño! Recibes 200 a cambio.</translation>
    </message>
    <message>
        <source>You have no more of that special move!</source>
        <translation>¡No te quedan usos de ese golpe especial!</translation>
    </message>
    <message numerus="yes">
        <source>You killed a %1. You get %n Experience!</source>
        <comment>Lion</comment>
        <translation>
            <numerusform>Has matado a un león. ¡Ganas %n punto de experiencia!</numerusform>
            <numerusform>Has matado a un león. ¡Ganas %n puntos de experiencia!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You killed a %1. You get %n Experience!</source>
        <comment>Orc</comment>
        <translation>
            <numerusform>Has matado a un orco. ¡Ganas %n punto de experiencia!</numerusform>
            <numerusform>Has matado a un orco. ¡Ganas %n puntos de experiencia!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You killed a %1. You get %n Experience!</source>
        <comment>Fire Devil</comment>
        <translation>
            <numerusform>Has matado a un diablo de fuego. ¡Ganas %n punto de experiencia!</numerusform>
            <numerusform>Has matado a un diablo de fuego. ¡Ganas %n puntos de experiencia!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You killed a %1. You get %n Experience!</source>
        <comment>Dragon</comment>
        <translation>
            <numerusform>Has matado a un dragón. ¡Ganas %n punto de experiencia!</numerusform>
            <numerusform>Has matado a un dragón. ¡Ganas %n puntos de experiencia!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You killed a %1. You get %n Experience!</source>
        <comment>Demon</comment>
        <translation>
            <numerusform>Has matado a un demonio. ¡Ganas %n punto de experiencia!</numerusform>
            <numerusform>Has matado a un demonio. ¡Ganas %n puntos de experiencia!</numerusform>
        </translation>
    </message>
    <message>
        <source>Click to Train</source>
        <translation>¡Entrena!</translation>
    </message>
    <message>
        <source>Click to train</source>
        <translation>Haz clic para entrenar</translation>
    </message>
    <message>
        <source>Your Skill as of now is %1</source>
        <translation>Tu habilidad ahora es %1</translation>
    </message>
    <message>
        <source>Your Skill has improved!</source>
        <translation>¡Tu habilidad ha mejorado!</translation>
    </message>
    <message>
        <source>Skill Improvement</source>
        <translation>Mejora de habilidad</translation>
    </message>
    <message>
        <source>I am sorry that is as easy as the Enemies will go!</source>
        <translation>¡Lo siento, los enemigos no pueden ser más débiles!</translation>
    </message>
</context>
<context>
    <name>StartupWindow</name>
    <message>
        <source>Information Center</source>
        <translation>Centro de información</translation>
    </message>
    <message>
        <source>Enter Your Character&apos;s Name</source>
        <translation>Nombre de tu personaje</translation>
    </message>
    <message>
        <source>On To The Game!</source>
        <translation>¡A jugar!</translation>
    </message>
</context>
</TS>

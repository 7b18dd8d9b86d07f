<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Designed and programmed by the Brawlvex developers.</source>
        <translation>Ideato e programmato dagli sviluppatori di Brawlvex.</translation>
    </message>
    <message>
        <source>© 2026 The Brawlvex developers, GPL-3.0-or-later</source>
        <translation>© 2026 gli sviluppatori di Brawlvex, GPL-3.0-or-later</translation>
    </message>
</context>
<context>
    <name>BackDialog</name>
    <message>
        <source>Back!</source>
        <translation>Indietro!</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Fight five enemies with a stick figure.
Qt&apos;s own options, such as -platform NAME and -style NAME, work as in every Qt program; the manual page lists them.</source>
        <translation>Affronta cinque nemici con un omino stilizzato.
Le opzioni di Qt, come -platform NOME e -style NOME, funzionano come in ogni programma Qt; la pagina di manuale le elenca.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Mostra questo aiuto ed esce.</translation>
    </message>
    <message>
        <source>Show the game&apos;s name and version and exit.</source>
        <translation>Mostra nome e versione del gioco ed esce.</translation>
    </message>
    <message>
        <source>%1: unknown option &apos;%2&apos;; see &apos;%1 --help&apos;</source>
        <translation>%1: opzione sconosciuta «%2»; vedi «%1 --help»</translation>
    </message>
    <message>
        <source>%1: %2 See &apos;%1 --help&apos;.</source>
        <translation>%1: %2 Vedi «%1 --help».</translation>
    </message>
    <message>
        <source>%1: unexpected argument &apos;%2&apos;; see &apos;%1 --help&apos;</source>
        <translation>%1: argomento inatteso «%2»; vedi «%1 --help»</translation>
    </message>
</context>
<context>
    <name>DisplayGuard</name>
    <message>
        <source>DISPLAY is not set</source>
        <translation>DISPLAY non è impostata</translation>
    </message>
    <message>
        <source>no X server answers at DISPLAY=%1</source>
        <translation>nessun server X risponde su DISPLAY=%1</translation>
    </message>
    <message>
        <source>WAYLAND_DISPLAY is not set</source>
        <translation>WAYLAND_DISPLAY non è impostata</translation>
    </message>
    <message>
        <source>no Wayland compositor answers at WAYLAND_DISPLAY=%1</source>
        <translation>nessun compositor Wayland risponde su WAYLAND_DISPLAY=%1</translation>
    </message>
    <message>
        <source>%1; start the game from a desktop session, or set WAYLAND_DISPLAY to a running Wayland compositor&apos;s socket</source>
        <translation>%1; avvia il gioco da una sessione desktop oppure imposta WAYLAND_DISPLAY sul socket di un compositor Wayland attivo</translation>
    </message>
    <message>
        <source>%1; start the game from a desktop session, or set DISPLAY to a running X server</source>
        <translation>%1; avvia il gioco da una sessione desktop oppure imposta DISPLAY su un server X attivo</translation>
    </message>
    <message>
        <source>Qt&apos;s Wayland platform plugin &quot;%1&quot; is not installed; install it (on Debian, the package qt6-wayland), or start the game under X11</source>
        <translation>il plugin di piattaforma Wayland «%1» di Qt non è installato; installalo (su Debian, il pacchetto qt6-wayland) oppure avvia il gioco sotto X11</translation>
    </message>
    <message>
        <source>Qt&apos;s &quot;%1&quot; platform failed to start; the installed ones are: %2</source>
        <translation>la piattaforma «%1» di Qt non si è avviata; quelle installate sono: %2</translation>
    </message>
    <message>
        <source>Qt&apos;s &quot;%1&quot; platform is not installed; the installed ones are: %2</source>
        <translation>la piattaforma «%1» di Qt non è installata; quelle installate sono: %2</translation>
    </message>
    <message>
        <source>Qt&apos;s &quot;%1&quot; platform failed to start (%2); the installed ones are: %3</source>
        <translation>la piattaforma «%1» di Qt non si è avviata (%2); quelle installate sono: %3</translation>
    </message>
    <message>
        <source>brawlvex: cannot open a window: %1</source>
        <translation>brawlvex: impossibile aprire una finestra: %1</translation>
    </message>
    <message>
        <source>Qt&apos;s &quot;%1&quot; platform found no screen; the installed ones are: %2</source>
        <translation>la piattaforma «%1» di Qt non ha trovato alcuno schermo; quelle installate sono: %2</translation>
    </message>
</context>
<context>
    <name>Enemy</name>
    <message>
        <source>Lion</source>
        <translation>Leone</translation>
    </message>
    <message>
        <source>Orc</source>
        <translation>Orco</translation>
    </message>
    <message>
        <source>Fire Devil</source>
        <translation>Diavolo di fuoco</translation>
    </message>
    <message>
        <source>Dragon</source>
        <translation>Drago</translation>
    </message>
    <message>
        <source>Demon</source>
        <translation>Demone</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Attacking: To Attack you can either use your special moves or your Attack command.</source>
        <translation>Attacco: puoi usare le mosse speciali o il comando Attacco.</translation>
    </message>
    <message>
        <source>With your attack command you get as many attacks as possible, unlike your special moves in which you get a limited amount of.</source>
        <translation>L’attacco normale è illimitato, le mosse speciali no.</translation>
    </message>
    <message>
        <source>Items: By using your items you can increase your health and the amount of damage you do. To use them simply go into the menu and select the desired item. Remember though you only get a certain amount of items. The armor and weapon upgrade&apos;s are automatically used when you get them.</source>
        <translation>Oggetti: aumentano la tua salute e i danni che infliggi. Per usarli scegli l’oggetto dal menu. Ricorda però che sono limitati. I potenziamenti di armatura e arma si usano appena li trovi.</translation>
    </message>
    <message>
        <source>Dying: When you die you have 5 continues to use. Once your continues are up you will have to start over. If you kill an enemy and wish to continue fighting you can select a new enemy from the menu.</source>
        <translation>Morte: quando muori hai 5 continue. Finiti quelli, devi ricominciare. Se uccidi un nemico e vuoi continuare a combattere, scegline un altro dal menu.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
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
        <translation>Clic di allenamento</translation>
    </message>
    <message>
        <source>The player&apos;s health</source>
        <translation>Salute del giocatore</translation>
    </message>
    <message>
        <source>Enemies Health</source>
        <translation>Salute nemico</translation>
    </message>
    <message>
        <source>The enemy&apos;s health</source>
        <translation>Salute del nemico</translation>
    </message>
    <message>
        <source>Inventory</source>
        <translation>Inventario</translation>
    </message>
    <message>
        <source>Superkick</source>
        <translation>Supercalcio</translation>
    </message>
    <message>
        <source>High Punch</source>
        <translation>Montante</translation>
    </message>
    <message>
        <source>Sacrifice</source>
        <translation>Sacrificio</translation>
    </message>
    <message>
        <source>Attack!</source>
        <translation>Attacco!</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Ritratto</translation>
    </message>
    <message>
        <source>Experience:</source>
        <translation>Esperienza:</translation>
    </message>
    <message>
        <source>Experience</source>
        <translation>Esperienza</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Livello:</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Livello</translation>
    </message>
    <message>
        <source>Potions:</source>
        <translation>Pozioni:</translation>
    </message>
    <message>
        <source>Potions</source>
        <translation>Pozioni</translation>
    </message>
    <message>
        <source>SuperPotions:</source>
        <translation>Superpozioni:</translation>
    </message>
    <message>
        <source>Super potions</source>
        <translation>Superpozioni</translation>
    </message>
    <message>
        <source>PowerUps:</source>
        <translation>Power-up:</translation>
    </message>
    <message>
        <source>Power-ups</source>
        <translation>Power-up</translation>
    </message>
    <message>
        <source>Armor Upgrades:</source>
        <translation>Potenz. armatura:</translation>
    </message>
    <message>
        <source>Armour upgrades</source>
        <translation>Potenziamenti armatura</translation>
    </message>
    <message>
        <source>Weapon Upgrades:</source>
        <translation>Potenz. arma:</translation>
    </message>
    <message>
        <source>Weapon upgrades</source>
        <translation>Potenziamenti arma</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Continua</translation>
    </message>
    <message>
        <source>&amp;Restart</source>
        <translation>&amp;Ricomincia</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Items</source>
        <translation>&amp;Oggetti</translation>
    </message>
    <message>
        <source>&amp;Potion</source>
        <translation>&amp;Pozione</translation>
    </message>
    <message>
        <source>&amp;Super Potion</source>
        <translation>&amp;Superpozione</translation>
    </message>
    <message>
        <source>Power&amp;Up</source>
        <translation>Power-&amp;up</translation>
    </message>
    <message>
        <source>E&amp;nemy</source>
        <translation>&amp;Nemico</translation>
    </message>
    <message>
        <source>&amp;Select Enemy</source>
        <translation>&amp;Scegli nemico</translation>
    </message>
    <message>
        <source>&amp;Lion</source>
        <translation>&amp;Leone</translation>
    </message>
    <message>
        <source>&amp;Orc</source>
        <translation>&amp;Orco</translation>
    </message>
    <message>
        <source>&amp;Fire Devil</source>
        <translation>Diavolo di &amp;fuoco</translation>
    </message>
    <message>
        <source>D&amp;ragon</source>
        <translation>D&amp;rago</translation>
    </message>
    <message>
        <source>&amp;Demon</source>
        <translation>&amp;Demone</translation>
    </message>
    <message>
        <source>&amp;Harder Enemies</source>
        <translation>Nemici più &amp;forti</translation>
    </message>
    <message>
        <source>&amp;Easier Enemies</source>
        <translation>Nemici più &amp;deboli</translation>
    </message>
    <message>
        <source>&amp;Inspect Dead Body</source>
        <translation>&amp;Perquisisci il cadavere</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Informazioni</translation>
    </message>
</context>
<context>
    <name>Rules</name>
    <message numerus="yes">
        <source>You did %n Damage!<byte value="xd"/>
%1</source>
        <translation>
            <numerusform>Infliggi %n danno!<byte value="xd"/>
%1</numerusform>
            <numerusform>Infliggi %n danni!<byte value="xd"/>
%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You lost %n health.</source>
        <translation>
            <numerusform>Perdi %n punto salute.</numerusform>
            <numerusform>Perdi %n punti salute.</numerusform>
        </translation>
    </message>
    <message>
        <source>You lose, please play again.</source>
        <translation>Hai perso, gioca ancora.</translation>
    </message>
    <message>
        <source>Your Enemy is already dead! Select another enemy to fight or select a different enemy.</source>
        <translation>Il tuo nemico è già morto! Scegli un altro nemico da combattere.</translation>
    </message>
    <message>
        <source>Your Enemy is already dead! Please select another enemy to fight or select a different enemy.</source>
        <translation>Il tuo nemico è già morto! Per favore scegli un altro nemico.</translation>
    </message>
    <message>
        <source>Just for running this program you automaticaly start at level 1 of boredom</source>
        <translation>Solo per aver avviato questo programma parti automaticamente dal livello 1 di noia</translation>
    </message>
    <message>
        <source>Battle Log</source>
        <translation>Registro di battaglia</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Contatore</translation>
    </message>
    <message>
        <source>Your Health</source>
        <translation>La tua salute</translation>
    </message>
    <message>
        <source>You have no more potions!</source>
        <translation>Non hai più pozioni!</translation>
    </message>
    <message>
        <source>You gained 100 life!</source>
        <translation>Recuperi 100 di salute!</translation>
    </message>
    <message>
        <source>You gained 150 life!</source>
        <translation>Recuperi 150 di salute!</translation>
    </message>
    <message>
        <source>You have no more PowerUps!</source>
        <translation>Non hai più power-up!</translation>
    </message>
    <message>
        <source>MMMM Power!</source>
        <translation>MMMM, potenza!</translation>
    </message>
    <message numerus="yes">
        <source>You have %n continues left.</source>
        <translation>
            <numerusform>Ti resta %n continue.</numerusform>
            <numerusform>Ti restano %n continue.</numerusform>
        </translation>
    </message>
    <message>
        <source>You have no more Continues, Game Over.</source>
        <translation>Niente più continue. Game over.</translation>
    </message>
    <message>
        <source>You Have Reached Level %1!</source>
        <translation>Hai raggiunto il livello %1!</translation>
    </message>
    <message>
        <source>Level Analyzer</source>
        <translation>Analisi livello</translation>
    </message>
    <message>
        <source>You Found a Potion! </source>
        <translation>Hai trovato una pozione! </translation>
    </message>
    <message>
        <source>You Found a Super Potion! </source>
        <translation>Hai trovato una superpozione! </translation>
    </message>
    <message>
        <source>You Found a PowerUp! </source>
        <translation>Hai trovato un power-up! </translation>
    </message>
    <message>
        <source>You Found a Armor Upgrade! </source>
        <translation>Hai trovato un potenziamento armatura! </translation>
    </message>
    <message>
        <source>You Found a Weapon Upgrade! </source>
        <translation>Hai trovato un potenziamento arma! </translation>
    </message>
    <message>
        <source>Your Enemy is not dead!</source>
        <translation>Il tuo nemico non è morto!</translation>
    </message>
    <message>
        <source>The Body was empty. </source>
        <translation>Il cadavere non aveva nulla addosso. </translation>
    </message>
    <message>
        <source>You did 150 damage! You take 50 in return.</source>
        <translation>Infliggi 150 danni! Ne subisci 50.</translation>
    </message>
    <message>
        <source>You did 50 damage! You take 0 in return.</source>
        <translation>Infliggi 50 danni! Ne subisci 0.</translation>
    </message>
    <message>
        <source>You did 200 damage! You take 200 in return.</source>
        <translation>Infliggi 200 danni! Ne subisci 200.</translation>
    </message>
    <message>
        <source>You have no more of that special move!</source>
        <translation>Non hai più quella mossa speciale!</translation>
    </message>
    <message numerus="yes">
        <source>You killed a %1. You get %n Experience!</source>
        <comment>Lion</comment>
        <translation>
            <numerusform>Hai ucciso un leone. Ottieni %n punto esperienza!</numerusform>
            <numerusform>Hai ucciso un leone. Ottieni %n punti esperienza!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You killed a %1. You get %n Experience!</source>
        <comment>Orc</comment>
        <translation>
            <numerusform>Hai ucciso un orco. Ottieni %n punto esperienza!</numerusform>
            <numerusform>Hai ucciso un orco. Ottieni %n punti esperienza!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You killed a %1. You get %n Experience!</source>
        <comment>Fire Devil</comment>
        <translation>
            <numerusform>Hai ucciso un diavolo di fuoco. Ottieni %n punto esperienza!</numerusform>
            <numerusform>Hai ucciso un diavolo di fuoco. Ottieni %n punti esperienza!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You killed a %1. You get %n Experience!</source>
        <comment>Dragon</comment>
        <translation>
            <numerusform>Hai ucciso un drago. Ottieni %n punto esperienza!</numerusform>
            <numerusform>Hai ucciso un drago. Ottieni %n punti esperienza!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You killed a %1. You get %n Experience!</source>
        <comment>Demon</comment>
        <translation>
            <numerusform>Hai ucciso un demone. Ottieni %n punto esperienza!</numerusform>
            <numerusform>Hai ucciso un demone. Ottieni %n punti esperienza!</numerusform>
        </translation>
    </message>
    <message>
        <source>Click to Train</source>
        <translation>Allenati!</translation>
    </message>
    <message>
        <source>Click to train</source>
        <translation>Clicca per allenarti</translation>
    </message>
    <message>
        <source>Your Skill as of now is %1</source>
        <translation>La tua abilità ora è %1</translation>
    </message>
    <message>
        <source>Your Skill has improved!</source>
        <translation>La tua abilità è migliorata!</translation>
    </message>
    <message>
        <source>Skill Improvement</source>
        <translation>Abilità migliorata</translation>
    </message>
    <message>
        <source>I am sorry that is as easy as the Enemies will go!</source>
        <translation>Mi dispiace, i nemici non possono essere più deboli di così!</translation>
    </message>
</context>
<context>
    <name>StartupWindow</name>
    <message>
        <source>Information Center</source>
        <translation>Centro informazioni</translation>
    </message>
    <message>
        <source>Enter Your Character&apos;s Name</source>
        <translation>Nome del tuo personaggio</translation>
    </message>
    <message>
        <source>On To The Game!</source>
        <translation>Si gioca!</translation>
    </message>
</context>
</TS>

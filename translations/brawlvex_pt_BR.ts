<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Designed and programmed by the Brawlvex developers.</source>
        <translation>Criado e programado pelos desenvolvedores do Brawlvex.</translation>
    </message>
    <message>
        <source>© 2026 The Brawlvex developers, GPL-3.0-or-later</source>
        <translation>© 2026 os desenvolvedores do Brawlvex, GPL-3.0-or-later</translation>
    </message>
</context>
<context>
    <name>BackDialog</name>
    <message>
        <source>Back!</source>
        <translation>Voltar!</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Fight five enemies with a stick figure.
Qt&apos;s own options, such as -platform NAME and -style NAME, work as in every Qt program; the manual page lists them.</source>
        <translation>Enfrente cinco inimigos com um boneco de palito.
As opções do próprio Qt, como -platform NOME e -style NOME, funcionam como em qualquer programa Qt; a página de manual as lista.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Mostra esta ajuda e sai.</translation>
    </message>
    <message>
        <source>Show the game&apos;s name and version and exit.</source>
        <translation>Mostra o nome e a versão do jogo e sai.</translation>
    </message>
    <message>
        <source>%1: unknown option &apos;%2&apos;; see &apos;%1 --help&apos;</source>
        <translation>%1: opção desconhecida “%2”; veja “%1 --help”</translation>
    </message>
    <message>
        <source>%1: %2 See &apos;%1 --help&apos;.</source>
        <translation>%1: %2 Veja “%1 --help”.</translation>
    </message>
    <message>
        <source>%1: unexpected argument &apos;%2&apos;; see &apos;%1 --help&apos;</source>
        <translation>%1: argumento inesperado “%2”; veja “%1 --help”</translation>
    </message>
</context>
<context>
    <name>DisplayGuard</name>
    <message>
        <source>DISPLAY is not set</source>
        <translation>DISPLAY não está definida</translation>
    </message>
    <message>
        <source>no X server answers at DISPLAY=%1</source>
        <translation>nenhum servidor X responde em DISPLAY=%1</translation>
    </message>
    <message>
        <source>WAYLAND_DISPLAY is not set</source>
        <translation>WAYLAND_DISPLAY não está definida</translation>
    </message>
    <message>
        <source>no Wayland compositor answers at WAYLAND_DISPLAY=%1</source>
        <translation>nenhum compositor Wayland responde em WAYLAND_DISPLAY=%1</translation>
    </message>
    <message>
        <source>%1; start the game from a desktop session, or set WAYLAND_DISPLAY to a running Wayland compositor&apos;s socket</source>
        <translation>%1; inicie o jogo a partir de uma sessão gráfica ou defina WAYLAND_DISPLAY para o socket de um compositor Wayland em execução</translation>
    </message>
    <message>
        <source>%1; start the game from a desktop session, or set DISPLAY to a running X server</source>
        <translation>%1; inicie o jogo a partir de uma sessão gráfica ou defina DISPLAY para um servidor X em execução</translation>
    </message>
    <message>
        <source>Qt&apos;s Wayland platform plugin &quot;%1&quot; is not installed; install it (on Debian, the package qt6-wayland), or start the game under X11</source>
        <translation>o plugin de plataforma Wayland “%1” do Qt não está instalado; instale-o (no Debian, o pacote qt6-wayland) ou inicie o jogo no X11</translation>
    </message>
    <message>
        <source>Qt&apos;s &quot;%1&quot; platform failed to start; the installed ones are: %2</source>
        <translation>a plataforma “%1” do Qt não conseguiu iniciar; as instaladas são: %2</translation>
    </message>
    <message>
        <source>Qt&apos;s &quot;%1&quot; platform is not installed; the installed ones are: %2</source>
        <translation>a plataforma “%1” do Qt não está instalada; as instaladas são: %2</translation>
    </message>
    <message>
        <source>Qt&apos;s &quot;%1&quot; platform failed to start (%2); the installed ones are: %3</source>
        <translation>a plataforma “%1” do Qt não conseguiu iniciar (%2); as instaladas são: %3</translation>
    </message>
    <message>
        <source>brawlvex: cannot open a window: %1</source>
        <translation>brawlvex: não é possível abrir uma janela: %1</translation>
    </message>
    <message>
        <source>Qt&apos;s &quot;%1&quot; platform found no screen; the installed ones are: %2</source>
        <translation>a plataforma “%1” do Qt não encontrou nenhuma tela; as instaladas são: %2</translation>
    </message>
</context>
<context>
    <name>Enemy</name>
    <message>
        <source>Lion</source>
        <translation>Leão</translation>
    </message>
    <message>
        <source>Orc</source>
        <translation>Orc</translation>
    </message>
    <message>
        <source>Fire Devil</source>
        <translation>Diabo de fogo</translation>
    </message>
    <message>
        <source>Dragon</source>
        <translation>Dragão</translation>
    </message>
    <message>
        <source>Demon</source>
        <translation>Demônio</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Attacking: To Attack you can either use your special moves or your Attack command.</source>
        <translation>Ataque: use seus golpes especiais ou o comando Atacar.</translation>
    </message>
    <message>
        <source>With your attack command you get as many attacks as possible, unlike your special moves in which you get a limited amount of.</source>
        <translation>O ataque comum é ilimitado; os golpes especiais, não.</translation>
    </message>
    <message>
        <source>Items: By using your items you can increase your health and the amount of damage you do. To use them simply go into the menu and select the desired item. Remember though you only get a certain amount of items. The armor and weapon upgrade&apos;s are automatically used when you get them.</source>
        <translation>Itens: aumentam sua vida e o dano que você causa. Para usar, escolha o item no menu. Mas lembre que eles são limitados. As melhorias de armadura e de arma são usadas assim que você as pega.</translation>
    </message>
    <message>
        <source>Dying: When you die you have 5 continues to use. Once your continues are up you will have to start over. If you kill an enemy and wish to continue fighting you can select a new enemy from the menu.</source>
        <translation>Morte: ao morrer você tem 5 continues. Quando acabarem, terá que recomeçar. Se matar um inimigo e quiser continuar lutando, escolha outro inimigo no menu.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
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
        <translation>Cliques de treino</translation>
    </message>
    <message>
        <source>The player&apos;s health</source>
        <translation>Vida do jogador</translation>
    </message>
    <message>
        <source>Enemies Health</source>
        <translation>Vida do inimigo</translation>
    </message>
    <message>
        <source>The enemy&apos;s health</source>
        <translation>Vida do inimigo</translation>
    </message>
    <message>
        <source>Inventory</source>
        <translation>Inventário</translation>
    </message>
    <message>
        <source>Superkick</source>
        <translation>Superchute</translation>
    </message>
    <message>
        <source>High Punch</source>
        <translation>Soco alto</translation>
    </message>
    <message>
        <source>Sacrifice</source>
        <translation>Sacrifício</translation>
    </message>
    <message>
        <source>Attack!</source>
        <translation>Atacar!</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Retrato</translation>
    </message>
    <message>
        <source>Experience:</source>
        <translation>Experiência:</translation>
    </message>
    <message>
        <source>Experience</source>
        <translation>Experiência</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Nível:</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nível</translation>
    </message>
    <message>
        <source>Potions:</source>
        <translation>Poções:</translation>
    </message>
    <message>
        <source>Potions</source>
        <translation>Poções</translation>
    </message>
    <message>
        <source>SuperPotions:</source>
        <translation>Superpoções:</translation>
    </message>
    <message>
        <source>Super potions</source>
        <translation>Superpoções</translation>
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
        <translation>Melh. armadura:</translation>
    </message>
    <message>
        <source>Armour upgrades</source>
        <translation>Melhorias de armadura</translation>
    </message>
    <message>
        <source>Weapon Upgrades:</source>
        <translation>Melh. arma:</translation>
    </message>
    <message>
        <source>Weapon upgrades</source>
        <translation>Melhorias de arma</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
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
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;Items</source>
        <translation>&amp;Itens</translation>
    </message>
    <message>
        <source>&amp;Potion</source>
        <translation>&amp;Poção</translation>
    </message>
    <message>
        <source>&amp;Super Potion</source>
        <translation>&amp;Superpoção</translation>
    </message>
    <message>
        <source>Power&amp;Up</source>
        <translation>Power&amp;up</translation>
    </message>
    <message>
        <source>E&amp;nemy</source>
        <translation>I&amp;nimigo</translation>
    </message>
    <message>
        <source>&amp;Select Enemy</source>
        <translation>&amp;Escolher inimigo</translation>
    </message>
    <message>
        <source>&amp;Lion</source>
        <translation>&amp;Leão</translation>
    </message>
    <message>
        <source>&amp;Orc</source>
        <translation>&amp;Orc</translation>
    </message>
    <message>
        <source>&amp;Fire Devil</source>
        <translation>Diabo de &amp;fogo</translation>
    </message>
    <message>
        <source>D&amp;ragon</source>
        <translation>D&amp;ragão</translation>
    </message>
    <message>
        <source>&amp;Demon</source>
        <translation>&amp;Demônio</translation>
    </message>
    <message>
        <source>&amp;Harder Enemies</source>
        <translation>Inimigos mais &amp;fortes</translation>
    </message>
    <message>
        <source>&amp;Easier Enemies</source>
        <translation>Inimigos mais fr&amp;acos</translation>
    </message>
    <message>
        <source>&amp;Inspect Dead Body</source>
        <translation>&amp;Revistar o cadáver</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Sobre</translation>
    </message>
</context>
<context>
    <name>Rules</name>
    <message numerus="yes">
        <source>You did %n Damage!<byte value="xd"/>
%1</source>
        <translation>
            <numerusform>Você causou %n de dano!<byte value="xd"/>
%1</numerusform>
            <numerusform>Você causou %n de dano!<byte value="xd"/>
%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You lost %n health.</source>
        <translation>
            <numerusform>Você perdeu %n de vida.</numerusform>
            <numerusform>Você perdeu %n de vida.</numerusform>
        </translation>
    </message>
    <message>
        <source>You lose, please play again.</source>
        <translation>Você perdeu, jogue de novo.</translation>
    </message>
    <message>
        <source>Your Enemy is already dead! Select another enemy to fight or select a different enemy.</source>
        <translation>Seu inimigo já está morto! Escolha outro inimigo para lutar.</translation>
    </message>
    <message>
        <source>Your Enemy is already dead! Please select another enemy to fight or select a different enemy.</source>
        <translation>Seu inimigo já está morto! Por favor, escolha outro inimigo.</translation>
    </message>
    <message>
        <source>Just for running this program you automaticaly start at level 1 of boredom</source>
        <translation>Só por abrir este programa você já começa automaticamente no nível 1 de tédio</translation>
    </message>
    <message>
        <source>Battle Log</source>
        <translation>Registro de batalha</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Contador</translation>
    </message>
    <message>
        <source>Your Health</source>
        <translation>Sua vida</translation>
    </message>
    <message>
        <source>You have no more potions!</source>
        <translation>Você não tem mais poções!</translation>
    </message>
    <message>
        <source>You gained 100 life!</source>
        <translation>Você recuperou 100 de vida!</translation>
    </message>
    <message>
        <source>You gained 150 life!</source>
        <translation>Você recuperou 150 de vida!</translation>
    </message>
    <message>
        <source>You have no more PowerUps!</source>
        <translation>Você não tem mais powerups!</translation>
    </message>
    <message>
        <source>MMMM Power!</source>
        <translation>MMMM, poder!</translation>
    </message>
    <message numerus="yes">
        <source>You have %n continues left.</source>
        <translation>
            <numerusform>Você tem %n continue restante.</numerusform>
            <numerusform>Você tem %n continues restantes.</numerusform>
        </translation>
    </message>
    <message>
        <source>You have no more Continues, Game Over.</source>
        <translation>Acabaram os continues. Fim de jogo.</translation>
    </message>
    <message>
        <source>You Have Reached Level %1!</source>
        <translation>Você chegou ao nível %1!</translation>
    </message>
    <message>
        <source>Level Analyzer</source>
        <translation>Análise de nível</translation>
    </message>
    <message>
        <source>You Found a Potion! </source>
        <translation>Você achou uma poção! </translation>
    </message>
    <message>
        <source>You Found a Super Potion! </source>
        <translation>Você achou uma superpoção! </translation>
    </message>
    <message>
        <source>You Found a PowerUp! </source>
        <translation>Você achou um powerup! </translation>
    </message>
    <message>
        <source>You Found a Armor Upgrade! </source>
        <translation>Você achou uma melhoria de armadura! </translation>
    </message>
    <message>
        <source>You Found a Weapon Upgrade! </source>
        <translation>Você achou uma melhoria de arma! </translation>
    </message>
    <message>
        <source>Your Enemy is not dead!</source>
        <translation>Seu inimigo não está morto!</translation>
    </message>
    <message>
        <source>The Body was empty. </source>
        <translation>O cadáver não tinha nada. </translation>
    </message>
    <message>
        <source>You did 150 damage! You take 50 in return.</source>
        <translation>Você causou 150 de dano! Sofreu 50 em troca.</translation>
    </message>
    <message>
        <source>You did 50 damage! You take 0 in return.</source>
        <translation>Você causou 50 de dano! Sofreu 0 em troca.</translation>
    </message>
    <message>
        <source>You did 200 damage! You take 200 in return.</source>
        <translation>Você causou 200 de dano! Sofreu 200 em troca.</translation>
    </message>
    <message>
        <source>You have no more of that special move!</source>
        <translation>Você não tem mais esse golpe especial!</translation>
    </message>
    <message numerus="yes">
        <source>You killed a %1. You get %n Experience!</source>
        <comment>Lion</comment>
        <translation>
            <numerusform>Você matou um leão. Ganhou %n ponto de experiência!</numerusform>
            <numerusform>Você matou um leão. Ganhou %n pontos de experiência!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You killed a %1. You get %n Experience!</source>
        <comment>Orc</comment>
        <translation>
            <numerusform>Você matou um orc. Ganhou %n ponto de experiência!</numerusform>
            <numerusform>Você matou um orc. Ganhou %n pontos de experiência!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You killed a %1. You get %n Experience!</source>
        <comment>Fire Devil</comment>
        <translation>
            <numerusform>Você matou um diabo de fogo. Ganhou %n ponto de experiência!</numerusform>
            <numerusform>Você matou um diabo de fogo. Ganhou %n pontos de experiência!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You killed a %1. You get %n Experience!</source>
        <comment>Dragon</comment>
        <translation>
            <numerusform>Você matou um dragão. Ganhou %n ponto de experiência!</numerusform>
            <numerusform>Você matou um dragão. Ganhou %n pontos de experiência!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You killed a %1. You get %n Experience!</source>
        <comment>Demon</comment>
        <translation>
            <numerusform>Você matou um demônio. Ganhou %n ponto de experiência!</numerusform>
            <numerusform>Você matou um demônio. Ganhou %n pontos de experiência!</numerusform>
        </translation>
    </message>
    <message>
        <source>Click to Train</source>
        <translation>Treinar!</translation>
    </message>
    <message>
        <source>Click to train</source>
        <translation>Clique para treinar</translation>
    </message>
    <message>
        <source>Your Skill as of now is %1</source>
        <translation>Sua habilidade agora é %1</translation>
    </message>
    <message>
        <source>Your Skill has improved!</source>
        <translation>Sua habilidade melhorou!</translation>
    </message>
    <message>
        <source>Skill Improvement</source>
        <translation>Habilidade melhorada</translation>
    </message>
    <message>
        <source>I am sorry that is as easy as the Enemies will go!</source>
        <translation>Sinto muito, os inimigos não podem ficar mais fracos!</translation>
    </message>
</context>
<context>
    <name>StartupWindow</name>
    <message>
        <source>Information Center</source>
        <translation>Central de informações</translation>
    </message>
    <message>
        <source>Enter Your Character&apos;s Name</source>
        <translation>Nome do seu personagem</translation>
    </message>
    <message>
        <source>On To The Game!</source>
        <translation>Vamos jogar!</translation>
    </message>
</context>
</TS>

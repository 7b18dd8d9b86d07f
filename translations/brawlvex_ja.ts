<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About</source>
        <translation>このゲームについて</translation>
    </message>
    <message>
        <source>Designed and programmed by the Brawlvex developers.</source>
        <translation>設計・プログラム：Brawlvex 開発者一同</translation>
    </message>
    <message>
        <source>© 2026 The Brawlvex developers, GPL-3.0-or-later</source>
        <translation>© 2026 Brawlvex 開発者一同, GPL-3.0-or-later</translation>
    </message>
</context>
<context>
    <name>BackDialog</name>
    <message>
        <source>Back!</source>
        <translation>戻る</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Fight five enemies with a stick figure.
Qt&apos;s own options, such as -platform NAME and -style NAME, work as in every Qt program; the manual page lists them.</source>
        <translation>棒人間で 5 体の敵と戦います。
-platform 名前 や -style 名前 など Qt 自身のオプションは、ほかの Qt プログラムと同じく使えます。一覧はマニュアルページにあります。</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>このヘルプを表示して終了します。</translation>
    </message>
    <message>
        <source>Show the game&apos;s name and version and exit.</source>
        <translation>ゲームの名前とバージョンを表示して終了します。</translation>
    </message>
    <message>
        <source>%1: unknown option &apos;%2&apos;; see &apos;%1 --help&apos;</source>
        <translation>%1: 不明なオプション「%2」です。「%1 --help」を参照してください</translation>
    </message>
    <message>
        <source>%1: %2 See &apos;%1 --help&apos;.</source>
        <translation>%1: %2 「%1 --help」を参照してください。</translation>
    </message>
    <message>
        <source>%1: unexpected argument &apos;%2&apos;; see &apos;%1 --help&apos;</source>
        <translation>%1: 予期しない引数「%2」です。「%1 --help」を参照してください</translation>
    </message>
</context>
<context>
    <name>DisplayGuard</name>
    <message>
        <source>DISPLAY is not set</source>
        <translation>DISPLAY が設定されていません</translation>
    </message>
    <message>
        <source>no X server answers at DISPLAY=%1</source>
        <translation>DISPLAY=%1 の X サーバーが応答しません</translation>
    </message>
    <message>
        <source>WAYLAND_DISPLAY is not set</source>
        <translation>WAYLAND_DISPLAY が設定されていません</translation>
    </message>
    <message>
        <source>no Wayland compositor answers at WAYLAND_DISPLAY=%1</source>
        <translation>WAYLAND_DISPLAY=%1 の Wayland コンポジターが応答しません</translation>
    </message>
    <message>
        <source>%1; start the game from a desktop session, or set WAYLAND_DISPLAY to a running Wayland compositor&apos;s socket</source>
        <translation>%1。デスクトップのセッションからゲームを起動するか、WAYLAND_DISPLAY に動作中の Wayland コンポジターのソケットを設定してください</translation>
    </message>
    <message>
        <source>%1; start the game from a desktop session, or set DISPLAY to a running X server</source>
        <translation>%1。デスクトップのセッションからゲームを起動するか、DISPLAY に動作中の X サーバーを設定してください</translation>
    </message>
    <message>
        <source>Qt&apos;s Wayland platform plugin &quot;%1&quot; is not installed; install it (on Debian, the package qt6-wayland), or start the game under X11</source>
        <translation>Qt の Wayland プラットフォームプラグイン「%1」がインストールされていません。インストールするか (Debian ではパッケージ qt6-wayland)、X11 でゲームを起動してください</translation>
    </message>
    <message>
        <source>Qt&apos;s &quot;%1&quot; platform failed to start; the installed ones are: %2</source>
        <translation>Qt の「%1」プラットフォームを起動できません。インストール済み: %2</translation>
    </message>
    <message>
        <source>Qt&apos;s &quot;%1&quot; platform is not installed; the installed ones are: %2</source>
        <translation>Qt の「%1」プラットフォームはインストールされていません。インストール済み: %2</translation>
    </message>
    <message>
        <source>Qt&apos;s &quot;%1&quot; platform failed to start (%2); the installed ones are: %3</source>
        <translation>Qt の「%1」プラットフォームを起動できません (%2)。インストール済み: %3</translation>
    </message>
    <message>
        <source>brawlvex: cannot open a window: %1</source>
        <translation>brawlvex: ウィンドウを開けません: %1</translation>
    </message>
    <message>
        <source>Qt&apos;s &quot;%1&quot; platform found no screen; the installed ones are: %2</source>
        <translation>Qt の「%1」プラットフォームが画面を見つけられません。インストール済み: %2</translation>
    </message>
</context>
<context>
    <name>Enemy</name>
    <message>
        <source>Lion</source>
        <translation>ライオン</translation>
    </message>
    <message>
        <source>Orc</source>
        <translation>オーク</translation>
    </message>
    <message>
        <source>Fire Devil</source>
        <translation>炎の悪魔</translation>
    </message>
    <message>
        <source>Dragon</source>
        <translation>ドラゴン</translation>
    </message>
    <message>
        <source>Demon</source>
        <translation>デーモン</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Attacking: To Attack you can either use your special moves or your Attack command.</source>
        <translation>攻撃：必殺技か「攻撃」コマンドで攻撃できます。</translation>
    </message>
    <message>
        <source>With your attack command you get as many attacks as possible, unlike your special moves in which you get a limited amount of.</source>
        <translation>「攻撃」は何度でも使えますが、必殺技は回数に限りがあります。</translation>
    </message>
    <message>
        <source>Items: By using your items you can increase your health and the amount of damage you do. To use them simply go into the menu and select the desired item. Remember though you only get a certain amount of items. The armor and weapon upgrade&apos;s are automatically used when you get them.</source>
        <translation>アイテム：体力や与えるダメージを増やせます。メニューから使いたいアイテムを選ぶだけです。ただし数には限りがあります。防具と武器の強化は手に入れると自動で使われます。</translation>
    </message>
    <message>
        <source>Dying: When you die you have 5 continues to use. Once your continues are up you will have to start over. If you kill an enemy and wish to continue fighting you can select a new enemy from the menu.</source>
        <translation>死亡：死んでもコンティニューが5回あります。使い切ったら最初からやり直しです。敵を倒してさらに戦うときは、メニューから新しい敵を選んでください。</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Brawlvex</source>
        <translation>Brawlvex</translation>
    </message>
    <message>
        <source>Enemies Health</source>
        <translation>敵の体力</translation>
    </message>
    <message>
        <source>Inventory</source>
        <translation>持ち物</translation>
    </message>
    <message>
        <source>Superkick</source>
        <translation>スーパーキック</translation>
    </message>
    <message>
        <source>High Punch</source>
        <translation>ハイパンチ</translation>
    </message>
    <message>
        <source>Sacrifice</source>
        <translation>捨て身</translation>
    </message>
    <message>
        <source>Attack!</source>
        <translation>攻撃！</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>ステータス</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>肖像</translation>
    </message>
    <message>
        <source>Experience:</source>
        <translation>経験値:</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>レベル:</translation>
    </message>
    <message>
        <source>Potions:</source>
        <translation>回復薬:</translation>
    </message>
    <message>
        <source>SuperPotions:</source>
        <translation>特製回復薬:</translation>
    </message>
    <message>
        <source>PowerUps:</source>
        <translation>パワー:</translation>
    </message>
    <message>
        <source>Armor Upgrades:</source>
        <translation>防具の強化:</translation>
    </message>
    <message>
        <source>Weapon Upgrades:</source>
        <translation>武器の強化:</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>コンティニュー(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Restart</source>
        <translation>最初から(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Items</source>
        <translation>アイテム(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Potion</source>
        <translation>回復薬(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Super Potion</source>
        <translation>特製回復薬(&amp;S)</translation>
    </message>
    <message>
        <source>Power&amp;Up</source>
        <translation>パワーアップ(&amp;U)</translation>
    </message>
    <message>
        <source>E&amp;nemy</source>
        <translation>敵(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Select Enemy</source>
        <translation>敵を選ぶ(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Lion</source>
        <translation>ライオン(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Orc</source>
        <translation>オーク(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Fire Devil</source>
        <translation>炎の悪魔(&amp;F)</translation>
    </message>
    <message>
        <source>D&amp;ragon</source>
        <translation>ドラゴン(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Demon</source>
        <translation>デーモン(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Harder Enemies</source>
        <translation>敵を強く(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Easier Enemies</source>
        <translation>敵を弱く(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Inspect Dead Body</source>
        <translation>死体を調べる(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>このゲームについて(&amp;A)</translation>
    </message>
    <message>
        <source>Training clicks %1</source>
        <translation>特訓のクリック数 %1</translation>
    </message>
    <message>
        <source>Your health %1</source>
        <translation>あなたの体力 %1</translation>
    </message>
    <message>
        <source>Enemy&apos;s health %1</source>
        <translation>敵の体力 %1</translation>
    </message>
    <message>
        <source>Experience %1</source>
        <translation>経験値 %1</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>レベル %1</translation>
    </message>
    <message>
        <source>Potions %1</source>
        <translation>回復薬 %1</translation>
    </message>
    <message>
        <source>Super potions %1</source>
        <translation>特製回復薬 %1</translation>
    </message>
    <message>
        <source>Power-ups %1</source>
        <translation>パワーアップ %1</translation>
    </message>
    <message>
        <source>Armour upgrades %1</source>
        <translation>防具の強化 %1</translation>
    </message>
    <message>
        <source>Weapon upgrades %1</source>
        <translation>武器の強化 %1</translation>
    </message>
</context>
<context>
    <name>Rules</name>
    <message numerus="yes">
        <source>You did %n Damage!<byte value="xd"/>
%1</source>
        <translation>
            <numerusform>敵に %n のダメージ！<byte value="xd"/>
%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You lost %n health.</source>
        <translation>
            <numerusform>体力が %n 減りました。</numerusform>
        </translation>
    </message>
    <message>
        <source>You lose, please play again.</source>
        <translation>負けました。もう一度どうぞ。</translation>
    </message>
    <message>
        <source>Your Enemy is already dead! Select another enemy to fight or select a different enemy.</source>
        <translation>敵はもう倒れています！戦う相手を別の敵に変えてください。</translation>
    </message>
    <message>
        <source>Your Enemy is already dead! Please select another enemy to fight or select a different enemy.</source>
        <translation>敵はもう倒れています！別の敵を選んでください。</translation>
    </message>
    <message>
        <source>Just for running this program you automaticaly start at level 1 of boredom</source>
        <translation>このプログラムを起動しただけで、自動的に退屈レベル 1 から始まります</translation>
    </message>
    <message>
        <source>Battle Log</source>
        <translation>戦闘ログ</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>カウンター</translation>
    </message>
    <message>
        <source>Your Health</source>
        <translation>あなたの体力</translation>
    </message>
    <message>
        <source>You have no more potions!</source>
        <translation>回復薬がもうありません！</translation>
    </message>
    <message>
        <source>You gained 100 life!</source>
        <translation>体力が 100 回復しました！</translation>
    </message>
    <message>
        <source>You gained 150 life!</source>
        <translation>体力が 150 回復しました！</translation>
    </message>
    <message>
        <source>You have no more PowerUps!</source>
        <translation>パワーアップがもうありません！</translation>
    </message>
    <message>
        <source>MMMM Power!</source>
        <translation>ムムム、パワー！</translation>
    </message>
    <message numerus="yes">
        <source>You have %n continues left.</source>
        <translation>
            <numerusform>コンティニューは残り %n 回です。</numerusform>
        </translation>
    </message>
    <message>
        <source>You have no more Continues, Game Over.</source>
        <translation>コンティニューがもうありません。ゲームオーバー。</translation>
    </message>
    <message>
        <source>You Have Reached Level %1!</source>
        <translation>レベル %1 に到達しました！</translation>
    </message>
    <message>
        <source>Level Analyzer</source>
        <translation>レベル判定</translation>
    </message>
    <message>
        <source>You Found a Potion! </source>
        <translation>回復薬を見つけました！</translation>
    </message>
    <message>
        <source>You Found a Super Potion! </source>
        <translation>特製回復薬を見つけました！</translation>
    </message>
    <message>
        <source>You Found a PowerUp! </source>
        <translation>パワーアップを見つけました！</translation>
    </message>
    <message>
        <source>You Found a Armor Upgrade! </source>
        <translation>防具の強化を見つけました！</translation>
    </message>
    <message>
        <source>You Found a Weapon Upgrade! </source>
        <translation>武器の強化を見つけました！</translation>
    </message>
    <message>
        <source>Your Enemy is not dead!</source>
        <translation>敵はまだ倒れていません！</translation>
    </message>
    <message>
        <source>The Body was empty. </source>
        <translation>死体には何もありませんでした。</translation>
    </message>
    <message>
        <source>You did 150 damage! You take 50 in return.</source>
        <translation>敵に 150 のダメージ！反動で 50 のダメージを受けました。</translation>
    </message>
    <message>
        <source>You did 50 damage! You take 0 in return.</source>
        <translation>敵に 50 のダメージ！反動で 0 のダメージを受けました。</translation>
    </message>
    <message>
        <source>You did 200 damage! You take 200 in return.</source>
        <translation>敵に 200 のダメージ！反動で 200 のダメージを受けました。</translation>
    </message>
    <message>
        <source>You have no more of that special move!</source>
        <translation>その必殺技はもう使えません！</translation>
    </message>
    <message numerus="yes">
        <source>You killed a %1. You get %n Experience!</source>
        <comment>Lion</comment>
        <translation>
            <numerusform>ライオンを倒しました。経験値 %n を獲得！</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You killed a %1. You get %n Experience!</source>
        <comment>Orc</comment>
        <translation>
            <numerusform>オークを倒しました。経験値 %n を獲得！</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You killed a %1. You get %n Experience!</source>
        <comment>Fire Devil</comment>
        <translation>
            <numerusform>炎の悪魔を倒しました。経験値 %n を獲得！</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You killed a %1. You get %n Experience!</source>
        <comment>Dragon</comment>
        <translation>
            <numerusform>ドラゴンを倒しました。経験値 %n を獲得！</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You killed a %1. You get %n Experience!</source>
        <comment>Demon</comment>
        <translation>
            <numerusform>デーモンを倒しました。経験値 %n を獲得！</numerusform>
        </translation>
    </message>
    <message>
        <source>Click to Train</source>
        <translation>特訓！</translation>
    </message>
    <message>
        <source>Click to train</source>
        <translation>クリックで特訓</translation>
    </message>
    <message>
        <source>Your Skill as of now is %1</source>
        <translation>現在のスキルは %1 です</translation>
    </message>
    <message>
        <source>Your Skill has improved!</source>
        <translation>スキルが上がりました！</translation>
    </message>
    <message>
        <source>Skill Improvement</source>
        <translation>スキルアップ</translation>
    </message>
    <message>
        <source>I am sorry that is as easy as the Enemies will go!</source>
        <translation>申し訳ありませんが、これ以上敵を弱くできません！</translation>
    </message>
</context>
<context>
    <name>StartupWindow</name>
    <message>
        <source>Information Center</source>
        <translation>インフォメーション</translation>
    </message>
    <message>
        <source>Enter Your Character&apos;s Name</source>
        <translation>キャラクターの名前を入力</translation>
    </message>
    <message>
        <source>On To The Game!</source>
        <translation>ゲーム開始！</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Designed and programmed by the Brawlvex developers.</source>
        <translation>由 Brawlvex 开发者设计和编程。</translation>
    </message>
    <message>
        <source>© 2026 The Brawlvex developers, GPL-3.0-or-later</source>
        <translation>© 2026 Brawlvex 开发者，GPL-3.0-or-later</translation>
    </message>
</context>
<context>
    <name>BackDialog</name>
    <message>
        <source>Back!</source>
        <translation>返回</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Fight five enemies with a stick figure.
Qt&apos;s own options, such as -platform NAME and -style NAME, work as in every Qt program; the manual page lists them.</source>
        <translation>用火柴人与五个敌人战斗。
Qt 自身的选项（如 -platform 名称 和 -style 名称）与其他 Qt 程序中一样有效；手册页列出了它们。</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>显示此帮助并退出。</translation>
    </message>
    <message>
        <source>Show the game&apos;s name and version and exit.</source>
        <translation>显示游戏名称和版本并退出。</translation>
    </message>
    <message>
        <source>%1: unknown option &apos;%2&apos;; see &apos;%1 --help&apos;</source>
        <translation>%1：未知选项“%2”；请参阅“%1 --help”</translation>
    </message>
    <message>
        <source>%1: %2 See &apos;%1 --help&apos;.</source>
        <translation>%1：%2 请参阅“%1 --help”。</translation>
    </message>
    <message>
        <source>%1: unexpected argument &apos;%2&apos;; see &apos;%1 --help&apos;</source>
        <translation>%1：意外的参数“%2”；请参阅“%1 --help”</translation>
    </message>
</context>
<context>
    <name>DisplayGuard</name>
    <message>
        <source>DISPLAY is not set</source>
        <translation>未设置 DISPLAY</translation>
    </message>
    <message>
        <source>no X server answers at DISPLAY=%1</source>
        <translation>DISPLAY=%1 处没有 X 服务器响应</translation>
    </message>
    <message>
        <source>WAYLAND_DISPLAY is not set</source>
        <translation>未设置 WAYLAND_DISPLAY</translation>
    </message>
    <message>
        <source>no Wayland compositor answers at WAYLAND_DISPLAY=%1</source>
        <translation>WAYLAND_DISPLAY=%1 处没有 Wayland 合成器响应</translation>
    </message>
    <message>
        <source>%1; start the game from a desktop session, or set WAYLAND_DISPLAY to a running Wayland compositor&apos;s socket</source>
        <translation>%1；请从桌面会话启动游戏，或将 WAYLAND_DISPLAY 设为正在运行的 Wayland 合成器的套接字</translation>
    </message>
    <message>
        <source>%1; start the game from a desktop session, or set DISPLAY to a running X server</source>
        <translation>%1；请从桌面会话启动游戏，或将 DISPLAY 设为正在运行的 X 服务器</translation>
    </message>
    <message>
        <source>Qt&apos;s Wayland platform plugin &quot;%1&quot; is not installed; install it (on Debian, the package qt6-wayland), or start the game under X11</source>
        <translation>Qt 的 Wayland 平台插件“%1”未安装；请安装它（在 Debian 上为软件包 qt6-wayland），或在 X11 下启动游戏</translation>
    </message>
    <message>
        <source>Qt&apos;s &quot;%1&quot; platform failed to start; the installed ones are: %2</source>
        <translation>Qt 的“%1”平台无法启动；已安装的平台：%2</translation>
    </message>
    <message>
        <source>Qt&apos;s &quot;%1&quot; platform is not installed; the installed ones are: %2</source>
        <translation>Qt 的“%1”平台未安装；已安装的平台：%2</translation>
    </message>
    <message>
        <source>Qt&apos;s &quot;%1&quot; platform failed to start (%2); the installed ones are: %3</source>
        <translation>Qt 的“%1”平台无法启动（%2）；已安装的平台：%3</translation>
    </message>
    <message>
        <source>brawlvex: cannot open a window: %1</source>
        <translation>brawlvex: 无法打开窗口：%1</translation>
    </message>
    <message>
        <source>Qt&apos;s &quot;%1&quot; platform found no screen; the installed ones are: %2</source>
        <translation>Qt 的“%1”平台找不到屏幕；已安装的平台：%2</translation>
    </message>
</context>
<context>
    <name>Enemy</name>
    <message>
        <source>Lion</source>
        <translation>狮子</translation>
    </message>
    <message>
        <source>Orc</source>
        <translation>兽人</translation>
    </message>
    <message>
        <source>Fire Devil</source>
        <translation>火魔</translation>
    </message>
    <message>
        <source>Dragon</source>
        <translation>巨龙</translation>
    </message>
    <message>
        <source>Demon</source>
        <translation>恶魔</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Attacking: To Attack you can either use your special moves or your Attack command.</source>
        <translation>攻击：你可以使用必杀技或“攻击”命令进行攻击。</translation>
    </message>
    <message>
        <source>With your attack command you get as many attacks as possible, unlike your special moves in which you get a limited amount of.</source>
        <translation>“攻击”可以无限使用，而必杀技的次数有限。</translation>
    </message>
    <message>
        <source>Items: By using your items you can increase your health and the amount of damage you do. To use them simply go into the menu and select the desired item. Remember though you only get a certain amount of items. The armor and weapon upgrade&apos;s are automatically used when you get them.</source>
        <translation>道具：道具可以增加你的生命值和造成的伤害。只需在菜单中选择想用的道具即可。但要记住道具数量有限。护甲和武器强化在获得时会自动使用。</translation>
    </message>
    <message>
        <source>Dying: When you die you have 5 continues to use. Once your continues are up you will have to start over. If you kill an enemy and wish to continue fighting you can select a new enemy from the menu.</source>
        <translation>死亡：死亡后你有5次续关机会。用完之后就得从头开始。如果你打倒了敌人还想继续战斗，可以在菜单中选择新的敌人。</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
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
        <translation>训练点击次数</translation>
    </message>
    <message>
        <source>The player&apos;s health</source>
        <translation>玩家的生命值</translation>
    </message>
    <message>
        <source>Enemies Health</source>
        <translation>敌人生命值</translation>
    </message>
    <message>
        <source>The enemy&apos;s health</source>
        <translation>敌人的生命值</translation>
    </message>
    <message>
        <source>Inventory</source>
        <translation>物品栏</translation>
    </message>
    <message>
        <source>Superkick</source>
        <translation>超级踢</translation>
    </message>
    <message>
        <source>High Punch</source>
        <translation>上勾拳</translation>
    </message>
    <message>
        <source>Sacrifice</source>
        <translation>舍身击</translation>
    </message>
    <message>
        <source>Attack!</source>
        <translation>攻击！</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>肖像</translation>
    </message>
    <message>
        <source>Experience:</source>
        <translation>经验值：</translation>
    </message>
    <message>
        <source>Experience</source>
        <translation>经验值</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>等级：</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>等级</translation>
    </message>
    <message>
        <source>Potions:</source>
        <translation>药水：</translation>
    </message>
    <message>
        <source>Potions</source>
        <translation>药水</translation>
    </message>
    <message>
        <source>SuperPotions:</source>
        <translation>超级药水：</translation>
    </message>
    <message>
        <source>Super potions</source>
        <translation>超级药水</translation>
    </message>
    <message>
        <source>PowerUps:</source>
        <translation>强化剂：</translation>
    </message>
    <message>
        <source>Power-ups</source>
        <translation>强化剂</translation>
    </message>
    <message>
        <source>Armor Upgrades:</source>
        <translation>护甲强化：</translation>
    </message>
    <message>
        <source>Armour upgrades</source>
        <translation>护甲强化</translation>
    </message>
    <message>
        <source>Weapon Upgrades:</source>
        <translation>武器强化：</translation>
    </message>
    <message>
        <source>Weapon upgrades</source>
        <translation>武器强化</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>续关(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Restart</source>
        <translation>重新开始(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Items</source>
        <translation>道具(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Potion</source>
        <translation>药水(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Super Potion</source>
        <translation>超级药水(&amp;S)</translation>
    </message>
    <message>
        <source>Power&amp;Up</source>
        <translation>强化剂(&amp;U)</translation>
    </message>
    <message>
        <source>E&amp;nemy</source>
        <translation>敌人(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Select Enemy</source>
        <translation>选择敌人(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Lion</source>
        <translation>狮子(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Orc</source>
        <translation>兽人(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Fire Devil</source>
        <translation>火魔(&amp;F)</translation>
    </message>
    <message>
        <source>D&amp;ragon</source>
        <translation>巨龙(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Demon</source>
        <translation>恶魔(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Harder Enemies</source>
        <translation>更强的敌人(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Easier Enemies</source>
        <translation>更弱的敌人(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Inspect Dead Body</source>
        <translation>搜查尸体(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>关于(&amp;A)</translation>
    </message>
</context>
<context>
    <name>Rules</name>
    <message numerus="yes">
        <source>You did %n Damage!<byte value="xd"/>
%1</source>
        <translation>
            <numerusform>你造成了 %n 点伤害！<byte value="xd"/>
%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You lost %n health.</source>
        <translation>
            <numerusform>你失去了 %n 点生命值。</numerusform>
        </translation>
    </message>
    <message>
        <source>You lose, please play again.</source>
        <translation>你输了，请再玩一次。</translation>
    </message>
    <message>
        <source>Your Enemy is already dead! Select another enemy to fight or select a different enemy.</source>
        <translation>你的敌人已经死了！请选择别的敌人来战斗。</translation>
    </message>
    <message>
        <source>Your Enemy is already dead! Please select another enemy to fight or select a different enemy.</source>
        <translation>你的敌人已经死了！请选择另一个敌人。</translation>
    </message>
    <message>
        <source>Just for running this program you automaticaly start at level 1 of boredom</source>
        <translation>只要运行这个程序，你就自动从无聊等级 1 开始</translation>
    </message>
    <message>
        <source>Battle Log</source>
        <translation>战斗记录</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>计数器</translation>
    </message>
    <message>
        <source>Your Health</source>
        <translation>你的生命值</translation>
    </message>
    <message>
        <source>You have no more potions!</source>
        <translation>你没有药水了！</translation>
    </message>
    <message>
        <source>You gained 100 life!</source>
        <translation>你恢复了 100 点生命值！</translation>
    </message>
    <message>
        <source>You gained 150 life!</source>
        <translation>你恢复了 150 点生命值！</translation>
    </message>
    <message>
        <source>You have no more PowerUps!</source>
        <translation>你没有强化剂了！</translation>
    </message>
    <message>
        <source>MMMM Power!</source>
        <translation>嗯嗯嗯，力量！</translation>
    </message>
    <message numerus="yes">
        <source>You have %n continues left.</source>
        <translation>
            <numerusform>你还剩 %n 次续关机会。</numerusform>
        </translation>
    </message>
    <message>
        <source>You have no more Continues, Game Over.</source>
        <translation>你没有续关机会了，游戏结束。</translation>
    </message>
    <message>
        <source>You Have Reached Level %1!</source>
        <translation>你达到了等级 %1！</translation>
    </message>
    <message>
        <source>Level Analyzer</source>
        <translation>等级分析</translation>
    </message>
    <message>
        <source>You Found a Potion! </source>
        <translation>你找到了药水！</translation>
    </message>
    <message>
        <source>You Found a Super Potion! </source>
        <translation>你找到了超级药水！</translation>
    </message>
    <message>
        <source>You Found a PowerUp! </source>
        <translation>你找到了强化剂！</translation>
    </message>
    <message>
        <source>You Found a Armor Upgrade! </source>
        <translation>你找到了护甲强化！</translation>
    </message>
    <message>
        <source>You Found a Weapon Upgrade! </source>
        <translation>你找到了武器强化！</translation>
    </message>
    <message>
        <source>Your Enemy is not dead!</source>
        <translation>你的敌人还没死！</translation>
    </message>
    <message>
        <source>The Body was empty. </source>
        <translation>尸体上什么都没有。</translation>
    </message>
    <message>
        <source>You did 150 damage! You take 50 in return.</source>
        <translation>你造成了 150 点伤害！自己受到 50 点反伤。</translation>
    </message>
    <message>
        <source>You did 50 damage! You take 0 in return.</source>
        <translation>你造成了 50 点伤害！自己受到 0 点反伤。</translation>
    </message>
    <message>
        <source>You did 200 damage! You take 200 in return.</source>
        <translation>你造成了 200 点伤害！自己受到 200 点反伤。</translation>
    </message>
    <message>
        <source>You have no more of that special move!</source>
        <translation>这个必杀技已经用完了！</translation>
    </message>
    <message numerus="yes">
        <source>You killed a %1. You get %n Experience!</source>
        <comment>Lion</comment>
        <translation>
            <numerusform>你杀死了狮子。获得 %n 点经验值！</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You killed a %1. You get %n Experience!</source>
        <comment>Orc</comment>
        <translation>
            <numerusform>你杀死了兽人。获得 %n 点经验值！</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You killed a %1. You get %n Experience!</source>
        <comment>Fire Devil</comment>
        <translation>
            <numerusform>你杀死了火魔。获得 %n 点经验值！</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You killed a %1. You get %n Experience!</source>
        <comment>Dragon</comment>
        <translation>
            <numerusform>你杀死了巨龙。获得 %n 点经验值！</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You killed a %1. You get %n Experience!</source>
        <comment>Demon</comment>
        <translation>
            <numerusform>你杀死了恶魔。获得 %n 点经验值！</numerusform>
        </translation>
    </message>
    <message>
        <source>Click to Train</source>
        <translation>训练</translation>
    </message>
    <message>
        <source>Click to train</source>
        <translation>点击进行训练</translation>
    </message>
    <message>
        <source>Your Skill as of now is %1</source>
        <translation>你目前的技能值为 %1</translation>
    </message>
    <message>
        <source>Your Skill has improved!</source>
        <translation>你的技能提升了！</translation>
    </message>
    <message>
        <source>Skill Improvement</source>
        <translation>技能提升</translation>
    </message>
    <message>
        <source>I am sorry that is as easy as the Enemies will go!</source>
        <translation>抱歉，敌人已经不能更弱了！</translation>
    </message>
</context>
<context>
    <name>StartupWindow</name>
    <message>
        <source>Information Center</source>
        <translation>信息中心</translation>
    </message>
    <message>
        <source>Enter Your Character&apos;s Name</source>
        <translation>输入你的角色名</translation>
    </message>
    <message>
        <source>On To The Game!</source>
        <translation>开始游戏！</translation>
    </message>
</context>
</TS>

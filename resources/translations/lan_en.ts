<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>CalendarDialog</name>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CellEntryRule</name>
    <message>
        <source>该测点的采样间隔或采样点数无效，不能输入声时</source>
        <translation>The sample interval or sample count of this point is not valid: it takes no sound time</translation>
    </message>
    <message>
        <source>可输入 %1 至 %2 μs 的声时</source>
        <translation>Takes a sound time from %1 to %2 μs</translation>
    </message>
</context>
<context>
    <name>CqAllDataTableWidget</name>
    <message>
        <source>测区</source>
        <translation>Test Region</translation>
    </message>
    <message>
        <source>测试角度</source>
        <translation>Test Angle</translation>
    </message>
    <message>
        <source>测试方式</source>
        <translation>Test Method</translation>
    </message>
    <message>
        <source>测试面</source>
        <translation>Test Surface</translation>
    </message>
    <message>
        <source>回弹平均
值</source>
        <translation>Mean
Rebound</translation>
    </message>
    <message>
        <source>角度修正
值</source>
        <translation>Angle
Correction</translation>
    </message>
    <message>
        <source>测面修正
值</source>
        <translation>Surface
Correction</translation>
    </message>
    <message>
        <source>修正后回
弹值</source>
        <translation>Corrected
Rebound</translation>
    </message>
</context>
<context>
    <name>CqPileInfoWidget</name>
    <message>
        <source>构件名称：</source>
        <translation>Member Name:</translation>
    </message>
    <message>
        <source>测区编号：</source>
        <translation>Test Region:</translation>
    </message>
    <message>
        <source>测强规程：</source>
        <translation>Standard:</translation>
    </message>
    <message>
        <source>骨料类型：</source>
        <translation>Aggregate:</translation>
    </message>
    <message>
        <source>卵石</source>
        <translation>Pebble</translation>
    </message>
    <message>
        <source>碎石</source>
        <translation>Crushed Stone</translation>
    </message>
    <message>
        <source>系数a：</source>
        <translation>Factor a:</translation>
    </message>
    <message>
        <source>系数b：</source>
        <translation>Factor b:</translation>
    </message>
    <message>
        <source>系数c：</source>
        <translation>Factor c:</translation>
    </message>
    <message>
        <source>测面声速修正系数β：</source>
        <translation>Surface Speed Factor β:</translation>
    </message>
    <message>
        <source>平测声速修正系数λ：</source>
        <translation>Indirect Speed Factor λ:</translation>
    </message>
    <message>
        <source>强度修正系数η：</source>
        <translation>Strength Factor η:</translation>
    </message>
    <message>
        <source>强度修正量(MPa)：</source>
        <translation>Strength Correction (MPa):</translation>
    </message>
</context>
<context>
    <name>CqRegionDataTableWidget</name>
    <message>
        <source>测区</source>
        <translation>Test Region</translation>
    </message>
    <message>
        <source>该测点未测，不能输入声时</source>
        <translation>This point was not measured and takes no sound time</translation>
    </message>
    <message>
        <source>修正前强度
(MPa)</source>
        <translation>Uncorrected
Strength (MPa)</translation>
    </message>
    <message>
        <source>修正后强度
(MPa)</source>
        <translation>Corrected
Strength (MPa)</translation>
    </message>
    <message>
        <source>可输入 %1 至 %2 mm 的测距</source>
        <translation>Takes a measuring distance from %1 to %2 mm</translation>
    </message>
</context>
<context>
    <name>CqSampleInfoDlg</name>
    <message>
        <source>测强检测参数信息</source>
        <translation>Test Parameters</translation>
    </message>
    <message>
        <source>工程信息</source>
        <translation>Project Information</translation>
    </message>
    <message>
        <source>项目名称：</source>
        <translation>Project Name:</translation>
    </message>
    <message>
        <source>构件名称：</source>
        <translation>Member Name:</translation>
    </message>
    <message>
        <source>检测单位：</source>
        <translation>Testing Agency:</translation>
    </message>
    <message>
        <source>检测人员：</source>
        <translation>Tester:</translation>
    </message>
    <message>
        <source>规范：</source>
        <translation>Standard:</translation>
    </message>
    <message>
        <source>检测时间：</source>
        <translation>Test Date:</translation>
    </message>
    <message>
        <source>系统配置</source>
        <translation>Instrument Settings</translation>
    </message>
    <message>
        <source>编码器间距(mm)：</source>
        <translation>Encoder Spacing (mm):</translation>
    </message>
    <message>
        <source>采样间隔(μs)：</source>
        <translation>Sample Interval (μs):</translation>
    </message>
    <message>
        <source>发射电压：</source>
        <translation>Transmit Voltage:</translation>
    </message>
    <message>
        <source>采样点数:</source>
        <translation>Samples:</translation>
    </message>
    <message>
        <source>发射脉宽(μs)：</source>
        <translation>Pulse Width (μs):</translation>
    </message>
    <message>
        <source>数字滤波</source>
        <translation>Digital Filter</translation>
    </message>
    <message>
        <source>测量信息</source>
        <translation>Measurement</translation>
    </message>
    <message>
        <source>测距(mm)：</source>
        <translation>Distance (mm):</translation>
    </message>
    <message>
        <source>测量方式：</source>
        <translation>Test Method:</translation>
    </message>
    <message>
        <source>测试面：</source>
        <translation>Test Surface:</translation>
    </message>
    <message>
        <source>测试角度：</source>
        <translation>Test Angle:</translation>
    </message>
    <message>
        <source>角测L1(mm)：</source>
        <translation>Semi-direct L1 (mm):</translation>
    </message>
    <message>
        <source>角测L2(mm)：</source>
        <translation>Semi-direct L2 (mm):</translation>
    </message>
    <message>
        <source>测面声速修正系数β：</source>
        <translation>Surface Speed Factor β:</translation>
    </message>
    <message>
        <source>平测声速修正系数λ：</source>
        <translation>Indirect Speed Factor λ:</translation>
    </message>
    <message>
        <source>通道信息</source>
        <translation>Channels</translation>
    </message>
    <message>
        <source>通道</source>
        <translation>Channel</translation>
    </message>
    <message>
        <source>测距(mm)</source>
        <translation>Distance (mm)</translation>
    </message>
    <message>
        <source>增益</source>
        <translation>Gain</translation>
    </message>
    <message>
        <source>延时(μs)</source>
        <translation>Delay (μs)</translation>
    </message>
    <message>
        <source>高通</source>
        <translation>High-pass</translation>
    </message>
    <message>
        <source>低通</source>
        <translation>Low-pass</translation>
    </message>
    <message>
        <source>校零(μs)</source>
        <translation>Zero Offset (μs)</translation>
    </message>
    <message>
        <source>低压</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>高压</source>
        <translation>High</translation>
    </message>
    <message>
        <source> x</source>
        <translation> x</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>CqSingleWaveHelperWidget</name>
    <message>
        <source>当前测区/测点：</source>
        <translation>Test Region/Point: </translation>
    </message>
    <message>
        <source>V:</source>
        <translation>V:</translation>
    </message>
    <message>
        <source>A:</source>
        <translation>A:</translation>
    </message>
    <message>
        <source>T:</source>
        <translation>T:</translation>
    </message>
    <message>
        <source>G:</source>
        <translation>G:</translation>
    </message>
    <message>
        <source>Fmax:</source>
        <translation>Fmax:</translation>
    </message>
    <message>
        <source>F:</source>
        <translation>F:</translation>
    </message>
</context>
<context>
    <name>DepthRules</name>
    <message>
        <source>第 %1 个测点的深度 %2 m 不合理（应在 %3 m 到 %4 m 之间）</source>
        <translation>The depth of point %1, %2 m, is implausible (it must lie between %3 m and %4 m)</translation>
    </message>
</context>
<context>
    <name>DialogPrompts</name>
    <message>
        <source>是</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>否</source>
        <translation>No</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>覆盖</source>
        <translation>Overwrite</translation>
    </message>
    <message>
        <source>保留</source>
        <translation>Keep</translation>
    </message>
</context>
<context>
    <name>dkSampleInfoDlg</name>
    <message>
        <source>检测参数信息</source>
        <translation>Test Parameters</translation>
    </message>
    <message>
        <source>工程信息</source>
        <translation>Project Information</translation>
    </message>
    <message>
        <source>项目名称：</source>
        <translation>Project Name:</translation>
    </message>
    <message>
        <source>工地名称：</source>
        <translation>Site Name:</translation>
    </message>
    <message>
        <source>孔号：</source>
        <translation>Hole No.:</translation>
    </message>
    <message>
        <source>检测单位：</source>
        <translation>Testing Agency:</translation>
    </message>
    <message>
        <source>检测人员：</source>
        <translation>Tester:</translation>
    </message>
    <message>
        <source>采样信息</source>
        <translation>Sampling</translation>
    </message>
    <message>
        <source>编码器间距(mm)：</source>
        <translation>Encoder Spacing (mm):</translation>
    </message>
    <message>
        <source>系统间隔(μs)：</source>
        <translation>Sample Interval (μs):</translation>
    </message>
    <message>
        <source>发射电压：</source>
        <translation>Transmit Voltage:</translation>
    </message>
    <message>
        <source>采样点数:</source>
        <translation>Samples:</translation>
    </message>
    <message>
        <source>发射脉宽(μs)：</source>
        <translation>Pulse Width (μs):</translation>
    </message>
    <message>
        <source>数字滤波</source>
        <translation>Digital Filter</translation>
    </message>
    <message>
        <source>桩基信息</source>
        <translation>Hole Information</translation>
    </message>
    <message>
        <source>移距(mm)：</source>
        <translation>Point Spacing (mm):</translation>
    </message>
    <message>
        <source>孔深(m)：</source>
        <translation>Hole Depth (m):</translation>
    </message>
    <message>
        <source>孔径(mm)：</source>
        <translation>Hole Diameter (mm):</translation>
    </message>
    <message>
        <source>通道信息</source>
        <translation>Channels</translation>
    </message>
    <message>
        <source>通道</source>
        <translation>Channel</translation>
    </message>
    <message>
        <source>剖面名称</source>
        <translation>Profile</translation>
    </message>
    <message>
        <source>间距(mm)</source>
        <translation>Spacing (mm)</translation>
    </message>
    <message>
        <source>增益</source>
        <translation>Gain</translation>
    </message>
    <message>
        <source>延时(μs)</source>
        <translation>Delay (μs)</translation>
    </message>
    <message>
        <source>高通</source>
        <translation>High-pass</translation>
    </message>
    <message>
        <source>低通</source>
        <translation>Low-pass</translation>
    </message>
    <message>
        <source>校零(μs)</source>
        <translation>Zero Offset (μs)</translation>
    </message>
    <message>
        <source>CH1</source>
        <translation>CH1</translation>
    </message>
    <message>
        <source>CH2</source>
        <translation>CH2</translation>
    </message>
    <message>
        <source>60KHz</source>
        <translation>60 kHz</translation>
    </message>
    <message>
        <source>10KHz</source>
        <translation>10 kHz</translation>
    </message>
    <message>
        <source>下端探头为：</source>
        <translation>Lower Probe:</translation>
    </message>
    <message>
        <source>发射</source>
        <translation>Transmitter</translation>
    </message>
    <message>
        <source>接收</source>
        <translation>Receiver</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>DkSampleInfoDlg</name>
    <message>
        <source>低压</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>高压</source>
        <translation>High</translation>
    </message>
    <message>
        <source>1-2</source>
        <translation>1-2</translation>
    </message>
    <message>
        <source>1-3</source>
        <translation>1-3</translation>
    </message>
    <message>
        <source> x</source>
        <translation> x</translation>
    </message>
</context>
<context>
    <name>FileListWidget</name>
    <message>
        <source>当前目录</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Open File</translation>
    </message>
</context>
<context>
    <name>FileRoad</name>
    <message>
        <source>文件 %1 中有 %2 个测点的深度与记录的顺序不符，没有载入，深度（m）：%3。
保存文件时，这些测点将从文件中删除。要保留它们，请不要保存此文件。</source>
        <translation>The file %1 has %2 point(s) whose depth stands out of the order of its records; they were not loaded. Depths (m): %3.
Saving the file removes them from it. To keep them, do not save this file.</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>……</source>
        <translation>, …</translation>
    </message>
    <message>
        <source>目的文件打开失败！</source>
        <translation>The target file cannot be opened!</translation>
    </message>
    <message>
        <source>声波仪数据文件</source>
        <translation>HX-R30 Data Files</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>检测到超声波测浅裂缝文件，用户可直接使用主机软件进行分析！</source>
        <translation>A crack depth file was detected, please analyse it with the instrument software!</translation>
    </message>
    <message>
        <source>未检测到文件 </source>
        <translation>File not found </translation>
    </message>
    <message>
        <source> ！</source>
        <translation> !</translation>
    </message>
    <message>
        <source>文件不完整或者格式不正确！</source>
        <translation>The file is incomplete or the format is incorrect!</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>文件 %1保存失败!</source>
        <translation>File %1 was not saved!</translation>
    </message>
    <message>
        <source>文件 %1保存成功!</source>
        <translation>File %1 was saved.</translation>
    </message>
    <message>
        <source>保存更改到</source>
        <translation>Save the changes to </translation>
    </message>
    <message>
        <source>&quot;</source>
        <translation>&quot;</translation>
    </message>
    <message>
        <source>-原始数据</source>
        <translation>-raw</translation>
    </message>
    <message>
        <source>超声波数据</source>
        <translation>Ultrasonic Data</translation>
    </message>
    <message>
        <source>另存为文件</source>
        <translation>Save File As</translation>
    </message>
    <message>
        <source>%1，文件未打开！</source>
        <translation>%1: the file was not opened!</translation>
    </message>
    <message>
        <source>文件 %1 读取失败，文件未打开！</source>
        <translation>The file %1 could not be read: the file was not opened!</translation>
    </message>
    <message>
        <source>目标文件就是源文件</source>
        <translation>the target file is the source file itself</translation>
    </message>
    <message>
        <source>一个命名管道</source>
        <translation>a FIFO special file</translation>
    </message>
    <message>
        <source>一个文件夹</source>
        <translation>a folder</translation>
    </message>
    <message>
        <source>一个设备文件</source>
        <translation>a device file</translation>
    </message>
    <message>
        <source>一个套接字</source>
        <translation>a socket</translation>
    </message>
    <message>
        <source>一个符号链接</source>
        <translation>a symbolic link</translation>
    </message>
    <message>
        <source>一个特殊文件</source>
        <translation>a special file</translation>
    </message>
    <message>
        <source>文件 %1 的一次保存没有完成，留下了 %2；因为文件夹是只读的，无法用它恢复文件：请把这两个文件一起复制到可写的文件夹中，再从那里打开。</source>
        <translation>An unfinished save of %1 left %2; it cannot be applied because the folder is read-only: copy both files to a writable folder and open the file there.</translation>
    </message>
    <message>
        <source>文件 %1 的一次保存没有完成，留下了 %2；因为文件是只读的，无法用它恢复文件：请允许写入该文件后再打开。</source>
        <translation>An unfinished save of %1 left %2; it cannot be applied because the file is read-only: allow writing to the file and open it again.</translation>
    </message>
    <message>
        <source>文件 %1 的一次保存没有完成，留下了 %2；无法用它恢复文件：%3</source>
        <translation>An unfinished save of %1 left %2; it cannot be applied: %3</translation>
    </message>
    <message>
        <source>文件 %1 旁有一次未完成的保存留下的日志，但它与文件现在的内容不符（属于别的文件或较早的内容，或已损坏），没有使用。文件未被改动，</source>
        <translation>An unfinished save left a journal beside %1, but it does not match the file as it is now (it belongs to another file or to older content, or it is damaged) and was not applied. The file was not changed; </translation>
    </message>
    <message>
        <source>文件 %1 旁的保存日志属于用户 %2，该用户无权写入此文件，日志不可能来自此文件的保存，没有使用。文件未被改动，</source>
        <translation>The journal beside %1 belongs to user %2, who may not write the file, so it cannot come from a save of this file and was not applied. The file was not changed; </translation>
    </message>
    <message>
        <source>文件 %1 旁有一次未完成的保存留下的日志，但日志不完整，而文件已有部分被那次保存改写，无法恢复为保存前的内容。文件没有再被改动，可能含有那次保存的一部分，</source>
        <translation>An unfinished save left a journal beside %1, but the journal is incomplete while part of the file was already written by that save, so the file cannot be restored to its state before it. The file was not changed further and may hold part of that save; </translation>
    </message>
    <message>
        <source>日志保留为 %1。</source>
        <translation>the journal was kept as %1.</translation>
    </message>
    <message>
        <source>日志无法移走，仍在 %1；在它被删除之前，文件不能在原处保存。</source>
        <translation>the journal could not be moved and stays at %1; the file cannot be saved in place until it is removed.</translation>
    </message>
    <message>
        <source>文件 %1 的上一次保存没有完成，文件已恢复为那次保存之前的内容。</source>
        <translation>The last save of %1 did not finish; the file was restored to its content before that save.</translation>
    </message>
    <message>
        <source>%1 是%2，不是保存日志；它和文件都没有被改动，文件照常打开。要在原处保存文件，请先删除或改名 %1。</source>
        <translation>%1 is %2, not the journal of a save; it and the file were left as they are, and the file was opened. To save the file in place, first remove or rename %1.</translation>
    </message>
    <message>
        <source>文件 %1 正在被另一个程序保存，没有打开。请等它保存完毕再打开。</source>
        <translation>%1 is being saved by another program and was not opened. Open it again when that save has ended.</translation>
    </message>
    <message>
        <source>磁盘剩余空间不足，无法写入保存日志：需要 %1 MB</source>
        <translation>Not enough free space for the save&apos;s journal: %1 MB needed</translation>
    </message>
    <message>
        <source>在原处保存要先在文件所在的文件夹 %1 中建立保存日志 %2（保存中断时用它恢复文件），但无法建立。</source>
        <translation>A save in place first creates its journal %2 in the file&apos;s folder %1 (it repairs the file when the save is cut short), and it could not be created there.</translation>
    </message>
    <message>
        <source>文件 %1 还有别的名称（硬链接）。保存如果被中断，只有用这个名称打开文件，才能把它恢复为保存前的内容；用别的名称打开会看到保存了一半的文件。</source>
        <translation>The file %1 has other names too (hard links). Should a save be cut short, only opening the file by this name restores its content before the save; opened by another name it shows a half-saved file.</translation>
    </message>
    <message>
        <source>文件所在的文件夹 %1 已不存在。窗口中的数据都还在；文件夹回来后（例如重新接上存储设备），可以再次保存。</source>
        <translation>The folder %1 of the file no longer exists. Everything in the window is kept; once the folder is back (the storage device connected again, for instance), the file can be saved again.</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>文件 %1 没有保存：要写入的文件头不是从这个文件读出的，写入会损坏这个文件。文件没有被改动。</source>
        <translation>The file %1 was not saved: the header to be written was not read from this file, and writing it would damage the file. The file was not changed.</translation>
    </message>
    <message>
        <source>文件 %1 在读入之后被别的程序改动过，或被另一个文件替换了。
覆盖：用窗口中的内容替换磁盘上的文件。</source>
        <translation>The file %1 was changed by another program, or replaced by another file, after it was read.
Overwrite: the content of the window replaces the file on disk.</translation>
    </message>
    <message>
        <source>文件 %1 在读入之后被别的程序改动过，或被另一个文件替换了；%1 是指向文件 %2 的链接。
覆盖：用窗口中的内容替换文件 %2。</source>
        <translation>The file %1 was changed by another program, or replaced by another file, after it was read; %1 is a link to the file %2.
Overwrite: the content of the window replaces the file %2.</translation>
    </message>
    <message>
        <source>保留：这次不保存，磁盘上的文件保持不变，窗口中的修改仍然保留。</source>
        <translation>Keep: nothing is saved now; the file on disk stays as it is, and the changes stay in the window.</translation>
    </message>
    <message>
        <source>文件 %1 在读入之后被别的程序改动过，或被另一个文件替换了，已不是窗口中的文件。
另存为复制的是磁盘上的文件，所以这次没有写入任何文件。要复制磁盘上现在的文件，请重新打开它，再另存为。</source>
        <translation>The file %1 was changed by another program, or replaced by another file, after it was read: it is no longer the file in the window.
Save As copies the file on disk, so nothing was written. To copy the file now on disk, open it again, then use Save As.</translation>
    </message>
    <message>
        <source>文件 %1 已被删除或移走，已在原处重新写入了完整的文件。</source>
        <translation>The file %1 had been deleted or moved; the whole file was written again in its place.</translation>
    </message>
    <message>
        <source>文件 %1 还有别的名称（硬链接）。这次保存要整个重写文件：保存后只有这个名称指向保存的内容，别的名称仍是原来的数据。</source>
        <translation>The file %1 has other names too (hard links). This save writes the whole file anew: afterwards only this name leads to the saved content, and the other names keep the former data.</translation>
    </message>
</context>
<context>
    <name>FlawLabel</name>
    <message>
        <source>扩径</source>
        <translation>Bulge</translation>
    </message>
    <message>
        <source>断桩</source>
        <translation>Break</translation>
    </message>
    <message>
        <source>离析</source>
        <translation>Segregation</translation>
    </message>
    <message>
        <source>夹泥</source>
        <translation>Mud Inclusion</translation>
    </message>
    <message>
        <source>缩径</source>
        <translation>Necking</translation>
    </message>
    <message>
        <source>裂纹</source>
        <translation>Crack</translation>
    </message>
    <message>
        <source>缺陷</source>
        <translation>Flaw</translation>
    </message>
    <message>
        <source>沉渣</source>
        <translation>Sediment</translation>
    </message>
    <message>
        <source>起点</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>终点</source>
        <translation>End</translation>
    </message>
    <message>
        <source>%1%2</source>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>HvrCurveAdjustDlg</name>
    <message>
        <source>曲线调整</source>
        <translation>Curve Limits</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>剖面：</source>
        <translation>Profile:</translation>
    </message>
    <message>
        <source>显示</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>曲线类型</source>
        <translation>Curve</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>下限</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>上限</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>声速深度曲线</source>
        <translation>Sonic Speed</translation>
    </message>
    <message>
        <source>波幅深度曲线</source>
        <translation>Amplitude</translation>
    </message>
    <message>
        <source>PSD深度曲线</source>
        <translation>PSD</translation>
    </message>
    <message>
        <source>本次修改同步至所有剖面</source>
        <translation>Apply to All Profiles</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>%1：下限须小于上限</source>
        <translation>%1: the lower limit must be below the upper limit</translation>
    </message>
</context>
<context>
    <name>HvrDelayAmendDlg</name>
    <message>
        <source>延时修正</source>
        <translation>Delay Correction</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>剖面号</source>
        <translation>Profile</translation>
    </message>
    <message>
        <source>修正后延时（μs）</source>
        <translation>Corrected Delay (μs)</translation>
    </message>
</context>
<context>
    <name>HvrDepthAmendDlg</name>
    <message>
        <source>深度修正</source>
        <translation>Depth Correction</translation>
    </message>
    <message>
        <source>检测桩长：</source>
        <translation>Pile Length:</translation>
    </message>
    <message>
        <source>检测深度：</source>
        <translation>Test Depth:</translation>
    </message>
    <message>
        <source>修正深度：</source>
        <translation>Corrected Depth:</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>HvrDigitalFilterDlg</name>
    <message>
        <source>数字滤波</source>
        <translation>Digital Filter</translation>
    </message>
    <message>
        <source>高通滤波（kHz）：</source>
        <translation>High-pass (kHz):</translation>
    </message>
    <message>
        <source>低通滤波（kHz）：</source>
        <translation>Low-pass (kHz):</translation>
    </message>
    <message>
        <source>滤波阶数：</source>
        <translation>Filter Order:</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>HvrFileRepairDlg</name>
    <message>
        <source>以下剖面是复制的，不是测量数据：</source>
        <translation>These profiles are copies, not measurements:</translation>
    </message>
    <message>
        <source>没有写入：已保留原有的文件 %1</source>
        <translation>Nothing written: the existing file %1 was kept</translation>
    </message>
    <message>
        <source>文件修复</source>
        <translation>File Repair</translation>
    </message>
    <message>
        <source>源文件：</source>
        <translation>Source File:</translation>
    </message>
    <message>
        <source>剖面修复</source>
        <translation>Profile Repair</translation>
    </message>
    <message>
        <source>当前剖面数：</source>
        <translation>Profile Count:</translation>
    </message>
    <message>
        <source>修复后剖面12：</source>
        <translation>New Profile 1-2:</translation>
    </message>
    <message>
        <source>修复后剖面13：</source>
        <translation>New Profile 1-3:</translation>
    </message>
    <message>
        <source>修复后剖面23：</source>
        <translation>New Profile 2-3:</translation>
    </message>
    <message>
        <source>修复后剖面14：</source>
        <translation>New Profile 1-4:</translation>
    </message>
    <message>
        <source>修复后剖面24：</source>
        <translation>New Profile 2-4:</translation>
    </message>
    <message>
        <source>修复后剖面34：</source>
        <translation>New Profile 3-4:</translation>
    </message>
    <message>
        <source>启动更改</source>
        <translation>Repair</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Open File</translation>
    </message>
    <message>
        <source>声波仪数据文件</source>
        <translation>HX-R30 Data Files</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>文件不完整或者格式不正确！</source>
        <translation>The file is incomplete or the format is incorrect!</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>读取文件头失败！</source>
        <translation>Failed to read file header!</translation>
    </message>
    <message>
        <source>不支持单孔声波仪文件！</source>
        <translation>Single-hole files cannot be repaired!</translation>
    </message>
    <message>
        <source>文件 &quot;%1&quot; 信息：</source>
        <translation>File &quot;%1&quot;:</translation>
    </message>
    <message>
        <source>是否原始文件：</source>
        <translation>Raw file: </translation>
    </message>
    <message>
        <source>是</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>否</source>
        <translation>No</translation>
    </message>
    <message>
        <source>声测管数：</source>
        <translation>Tubes: </translation>
    </message>
    <message>
        <source>剖面数：</source>
        <translation>Profiles: </translation>
    </message>
    <message>
        <source>用户设置与原始文件一致，无需启动修复！</source>
        <translation>The chosen profiles are those of the file: nothing to repair!</translation>
    </message>
    <message>
        <source>原始文件不存在！</source>
        <translation>The original file does not exist!</translation>
    </message>
    <message>
        <source>打开原始文件失败！</source>
        <translation>Failed to open the original file!</translation>
    </message>
    <message>
        <source>原始文件不完整！</source>
        <translation>The original file is incomplete!</translation>
    </message>
    <message>
        <source>剖面设置无效！</source>
        <translation>Invalid profile settings!</translation>
    </message>
    <message>
        <source>目标文件与所选文件相同：%1</source>
        <translation>The target file is one of the chosen files: %1</translation>
    </message>
    <message>
        <source>目标文件已在程序中打开：%1</source>
        <translation>The target file is open in the program: %1</translation>
    </message>
    <message>
        <source>文件写入失败：%1</source>
        <translation>Failed to write the file: %1</translation>
    </message>
    <message>
        <source>修复完成，已写入：%1</source>
        <translation>Repaired copy written: %1</translation>
    </message>
    <message>
        <source>原始文件已损坏：%1</source>
        <translation>The original file is damaged: %1</translation>
    </message>
</context>
<context>
    <name>HvrFileSplitDlg</name>
    <message>
        <source>没有写入：已保留原有的文件 %1</source>
        <translation>Nothing written: the existing file %1 was kept</translation>
    </message>
    <message>
        <source>文件分割与合并</source>
        <translation>Split or Merge Files</translation>
    </message>
    <message>
        <source>分割</source>
        <translation>Split</translation>
    </message>
    <message>
        <source>合并</source>
        <translation>Merge</translation>
    </message>
    <message>
        <source>分割文件:</source>
        <translation>File:</translation>
    </message>
    <message>
        <source>选择</source>
        <translation>Choose</translation>
    </message>
    <message>
        <source>当前未选择文件</source>
        <translation>No file chosen</translation>
    </message>
    <message>
        <source>开始深度(m):</source>
        <translation>From Depth (m):</translation>
    </message>
    <message>
        <source>结束深度(m):</source>
        <translation>To Depth (m):</translation>
    </message>
    <message>
        <source>总长深度(m):</source>
        <translation>Total Depth (m):</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>请从小到大依次选择需要合并的文件</source>
        <translation>Choose the files to merge in ascending order</translation>
    </message>
    <message>
        <source>合并文件%1:</source>
        <translation>File %1:</translation>
    </message>
    <message>
        <source>未选择文件</source>
        <translation>No file chosen</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Open File</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>本功能仅支持存储式声波数据！</source>
        <translation>Only stored single-hole data files can be split or merged!</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>当前未选择要被分割的文件！</source>
        <translation>No file is chosen for splitting!</translation>
    </message>
    <message>
        <source>开始深度和结束深度不能同时为0！</source>
        <translation>The start and end depths cannot both be 0!</translation>
    </message>
    <message>
        <source>开始深度不能大于结束深度</source>
        <translation>The start depth cannot be greater than the end depth</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>请选择2个以上文件！</source>
        <translation>Choose at least two files!</translation>
    </message>
    <message>
        <source>无法删除已存在的目标文件！</source>
        <translation>Cannot replace the existing target file!</translation>
    </message>
    <message>
        <source>无法创建合并文件：%1</source>
        <translation>Cannot create the merged file: %1</translation>
    </message>
    <message>
        <source>合并成功！
</source>
        <translation>Files merged:
</translation>
    </message>
    <message>
        <source>无法完整读取文件：%1</source>
        <translation>Cannot read the whole file: %1</translation>
    </message>
    <message>
        <source>目标文件与所选文件相同：%1</source>
        <translation>The target file is one of the chosen files: %1</translation>
    </message>
    <message>
        <source>目标文件已在程序中打开：%1</source>
        <translation>The target file is open in the program: %1</translation>
    </message>
    <message>
        <source>文件写入失败：%1</source>
        <translation>Failed to write the file: %1</translation>
    </message>
    <message>
        <source>文件 %1 已损坏：%2</source>
        <translation>The file %1 is damaged: %2</translation>
    </message>
</context>
<context>
    <name>HvrFlawSetupDlg</name>
    <message>
        <source>缺陷设置</source>
        <translation>Flaw Setup</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>断桩</source>
        <translation>Break</translation>
    </message>
    <message>
        <source>离析</source>
        <translation>Segregation</translation>
    </message>
    <message>
        <source>夹泥</source>
        <translation>Mud Inclusion</translation>
    </message>
    <message>
        <source>缩径</source>
        <translation>Necking</translation>
    </message>
    <message>
        <source>裂纹</source>
        <translation>Crack</translation>
    </message>
    <message>
        <source>缺陷</source>
        <translation>Flaw</translation>
    </message>
    <message>
        <source>沉渣</source>
        <translation>Sediment</translation>
    </message>
    <message>
        <source>起终点</source>
        <translation>Start/End</translation>
    </message>
    <message>
        <source>无</source>
        <translation>None</translation>
    </message>
    <message>
        <source>起点</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>终点</source>
        <translation>End</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>HvrPileInfoDlg</name>
    <message>
        <source>基桩信息</source>
        <translation>Pile Information</translation>
    </message>
    <message>
        <source>施工桩号：</source>
        <translation>Pile No.:</translation>
    </message>
    <message>
        <source>施工桩长：</source>
        <translation>Pile Length:</translation>
    </message>
    <message>
        <source>检测深度：</source>
        <translation>Test Depth:</translation>
    </message>
    <message>
        <source>浇筑日期：</source>
        <translation>Casting Date:</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>锁定</source>
        <translation>Lock</translation>
    </message>
    <message>
        <source>桩顶标高：</source>
        <translation>Pile Top Level:</translation>
    </message>
    <message>
        <source>截面形状：</source>
        <translation>Cross-Section:</translation>
    </message>
    <message>
        <source>桩端标高：</source>
        <translation>Pile Toe Level:</translation>
    </message>
    <message>
        <source>基桩尺寸：</source>
        <translation>Pile Size:</translation>
    </message>
    <message>
        <source>强度等级：</source>
        <translation>Concrete Grade:</translation>
    </message>
    <message>
        <source>偏移角度：</source>
        <translation>Offset Angle:</translation>
    </message>
    <message>
        <source>完整性类别：</source>
        <translation>Integrity Class:</translation>
    </message>
    <message>
        <source>管符类型：</source>
        <translation>Tube Labels:</translation>
    </message>
    <message>
        <source>基桩截面图</source>
        <translation>Pile Cross-Section</translation>
    </message>
    <message>
        <source>圆桩</source>
        <translation>Circular</translation>
    </message>
    <message>
        <source>方桩</source>
        <translation>Square</translation>
    </message>
    <message>
        <source>椭圆桩</source>
        <translation>Elliptical</translation>
    </message>
    <message>
        <source>长方桩</source>
        <translation>Rectangular</translation>
    </message>
    <message>
        <source>直槽段</source>
        <translation>Trench Panel</translation>
    </message>
</context>
<context>
    <name>HvrPileInfoWidget</name>
    <message>
        <source>剖面：</source>
        <translation>Profile:</translation>
    </message>
    <message>
        <source>桩号：</source>
        <translation>Pile No.:</translation>
    </message>
    <message>
        <source>桩长(m)：</source>
        <translation>Pile Length (m):</translation>
    </message>
    <message>
        <source>检测深度(m)：</source>
        <translation>Test Depth (m):</translation>
    </message>
    <message>
        <source>管距(mm)：</source>
        <translation>Tube Spacing (mm):</translation>
    </message>
    <message>
        <source>桩尺寸(mm)：</source>
        <translation>Pile Size (mm):</translation>
    </message>
    <message>
        <source>截面形状：</source>
        <translation>Cross-Section:</translation>
    </message>
    <message>
        <source>完整性：</source>
        <translation>Integrity Class:</translation>
    </message>
    <message>
        <source>检测规范：</source>
        <translation>Standard:</translation>
    </message>
    <message>
        <source>管符：</source>
        <translation>Tube Labels:</translation>
    </message>
    <message>
        <source>完整性描述：</source>
        <translation>Integrity Notes:</translation>
    </message>
    <message>
        <source>剖面:</source>
        <translation>Profile:</translation>
    </message>
    <message>
        <source>桩号:</source>
        <translation>Pile No.:</translation>
    </message>
    <message>
        <source>桩长(m):</source>
        <translation>Pile Length (m):</translation>
    </message>
    <message>
        <source>检测深度(m):</source>
        <translation>Test Depth (m):</translation>
    </message>
    <message>
        <source>管距(mm):</source>
        <translation>Tube Spacing (mm):</translation>
    </message>
    <message>
        <source>桩尺寸(mm):</source>
        <translation>Pile Size (mm):</translation>
    </message>
    <message>
        <source>截面形状:</source>
        <translation>Cross-Section:</translation>
    </message>
    <message>
        <source>完整性:</source>
        <translation>Integrity Class:</translation>
    </message>
    <message>
        <source>检测规范:</source>
        <translation>Standard:</translation>
    </message>
    <message>
        <source>管符:</source>
        <translation>Tube Labels:</translation>
    </message>
    <message>
        <source>完整性描述:</source>
        <translation>Integrity Notes:</translation>
    </message>
    <message>
        <source>圆桩</source>
        <translation>Circular</translation>
    </message>
    <message>
        <source>方桩</source>
        <translation>Square</translation>
    </message>
    <message>
        <source>椭圆桩</source>
        <translation>Elliptical</translation>
    </message>
    <message>
        <source>长方桩</source>
        <translation>Rectangular</translation>
    </message>
    <message>
        <source>直槽段</source>
        <translation>Trench Panel</translation>
    </message>
    <message>
        <source>剖面</source>
        <translation>Profile</translation>
    </message>
    <message>
        <source>位置(m)</source>
        <translation>Depth (m)</translation>
    </message>
    <message>
        <source>完整性描述</source>
        <translation>Note</translation>
    </message>
</context>
<context>
    <name>HvrPileLeanAmendDlg</name>
    <message>
        <source>快速管斜修正</source>
        <translation>Tube Inclination Correction</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>修正系数：</source>
        <translation>Correction Factor:</translation>
    </message>
</context>
<context>
    <name>HvrProjectInfoDlg</name>
    <message>
        <source>工程信息</source>
        <translation>Project Information</translation>
    </message>
    <message>
        <source>工程名称：</source>
        <translation>Project Name:</translation>
    </message>
    <message>
        <source>工程地址：</source>
        <translation>Site Address:</translation>
    </message>
    <message>
        <source>设计单位：</source>
        <translation>Designer:</translation>
    </message>
    <message>
        <source>施工单位：</source>
        <translation>Contractor:</translation>
    </message>
    <message>
        <source>建设单位：</source>
        <translation>Owner:</translation>
    </message>
    <message>
        <source>委托单位：</source>
        <translation>Client:</translation>
    </message>
    <message>
        <source>检测单位：</source>
        <translation>Testing Agency:</translation>
    </message>
    <message>
        <source>检测人员：</source>
        <translation>Tester:</translation>
    </message>
    <message>
        <source>监理单位：</source>
        <translation>Supervisor:</translation>
    </message>
    <message>
        <source>资质证号：</source>
        <translation>Certificate No.:</translation>
    </message>
    <message>
        <source>合同编号：</source>
        <translation>Contract No.:</translation>
    </message>
    <message>
        <source>检测日期：</source>
        <translation>Test Date:</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>锁定</source>
        <translation>Lock</translation>
    </message>
</context>
<context>
    <name>HvrSampleInfoDlg</name>
    <message>
        <source>采样信息</source>
        <translation>Sampling Information</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>采样参数</source>
        <translation>Sampling</translation>
    </message>
    <message>
        <source>采样间隔：</source>
        <translation>Sample Interval:</translation>
    </message>
    <message>
        <source>发射脉宽：</source>
        <translation>Pulse Width:</translation>
    </message>
    <message>
        <source>采样点数：</source>
        <translation>Samples:</translation>
    </message>
    <message>
        <source>发射电压：</source>
        <translation>Transmit Voltage:</translation>
    </message>
    <message>
        <source>移距：</source>
        <translation>Point Spacing:</translation>
    </message>
    <message>
        <source>声测管信息</source>
        <translation>Tubes</translation>
    </message>
    <message>
        <source>声测管外径：</source>
        <translation>Tube Outer Diameter:</translation>
    </message>
    <message>
        <source>声测管内径：</source>
        <translation>Tube Inner Diameter:</translation>
    </message>
    <message>
        <source>探头外径：</source>
        <translation>Probe Diameter:</translation>
    </message>
    <message>
        <source>声测管声速：</source>
        <translation>Sonic Speed in Tube:</translation>
    </message>
    <message>
        <source>水中声速：</source>
        <translation>Sonic Speed in Water:</translation>
    </message>
    <message>
        <source>声测管数：</source>
        <translation>Tubes:</translation>
    </message>
    <message>
        <source>偏移角度：</source>
        <translation>Offset Angle:</translation>
    </message>
    <message>
        <source>剖面信息：</source>
        <translation>Profiles:</translation>
    </message>
    <message>
        <source>剖面：</source>
        <translation>Profile:</translation>
    </message>
    <message>
        <source>管距：</source>
        <translation>Tube Spacing:</translation>
    </message>
    <message>
        <source>增益：</source>
        <translation>Gain:</translation>
    </message>
    <message>
        <source>延时：</source>
        <translation>Delay:</translation>
    </message>
    <message>
        <source>校零：</source>
        <translation>Zero Offset:</translation>
    </message>
    <message>
        <source>滤波信息</source>
        <translation>Filters</translation>
    </message>
    <message>
        <source>高通滤波</source>
        <translation>High-pass</translation>
    </message>
    <message>
        <source>低通滤波</source>
        <translation>Low-pass</translation>
    </message>
    <message>
        <source>滑轮信息</source>
        <translation>Pulley</translation>
    </message>
    <message>
        <source>滑轮直径</source>
        <translation>Pulley Diameter</translation>
    </message>
    <message>
        <source>线缆直径</source>
        <translation>Cable Diameter</translation>
    </message>
    <message>
        <source>采样仪器</source>
        <translation>Instrument</translation>
    </message>
    <message>
        <source>仪器名称</source>
        <translation>Instrument</translation>
    </message>
    <message>
        <source>制造商</source>
        <translation>Manufacturer</translation>
    </message>
    <message>
        <source>低压</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>高压</source>
        <translation>High</translation>
    </message>
    <message>
        <source>HX-R3006(B)</source>
        <translation>HX-R3006(C)</translation>
    </message>
</context>
<context>
    <name>HvrSectionImage</name>
    <message>
        <source>北</source>
        <translation>N</translation>
    </message>
</context>
<context>
    <name>HvrSectionMergeDlg</name>
    <message>
        <source>剖面合并</source>
        <translation>Merge Profiles</translation>
    </message>
</context>
<context>
    <name>HvrSingleWaveAssistantWidget</name>
    <message>
        <source>Fmax:</source>
        <translation>Fmax:</translation>
    </message>
    <message>
        <source>F:</source>
        <translation>F:</translation>
    </message>
    <message>
        <source>H:</source>
        <translation>H:</translation>
    </message>
    <message>
        <source>A:</source>
        <translation>A:</translation>
    </message>
    <message>
        <source>V:</source>
        <translation>V:</translation>
    </message>
    <message>
        <source>T:</source>
        <translation>T:</translation>
    </message>
    <message>
        <source>G:</source>
        <translation>G:</translation>
    </message>
</context>
<context>
    <name>HvrSpeedAmendDlg</name>
    <message>
        <source>声速修正</source>
        <translation>Sonic Speed Correction</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>剖面号</source>
        <translation>Profile</translation>
    </message>
    <message>
        <source>修正后声速（km/s）</source>
        <translation>Corrected Sonic Speed (km/s)</translation>
    </message>
</context>
<context>
    <name>HvrTimeAmendDlg</name>
    <message>
        <source>声时修正</source>
        <translation>Sound Time Correction</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>剖面号</source>
        <translation>Profile</translation>
    </message>
    <message>
        <source>修正时间（μs）</source>
        <translation>Sound Time Correction (μs)</translation>
    </message>
    <message>
        <source>确认后，修正的剖面按平移后的波形重新拾取每个测点的首波：手动拾取的首波和输入的声时将被替换。</source>
        <translation>OK picks the first arrival of every point of the corrected profiles again on the shifted waves: manual picks and typed sound times are replaced.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>HX-RD30 声波测试仪/测井仪/测强仪/侧缺仪数据分析软件</source>
        <translation>HX-R30 Ultrasonic Signal Analysis Software</translation>
    </message>
    <message>
        <source>工具栏</source>
        <translation>Tool Bar</translation>
    </message>
    <message>
        <source>文件(&amp;F)</source>
        <translation>File(&amp;F)</translation>
    </message>
    <message>
        <source>信息(&amp;I)</source>
        <translation>Information(&amp;I)</translation>
    </message>
    <message>
        <source>编辑(&amp;E)</source>
        <translation>Edit(&amp;E)</translation>
    </message>
    <message>
        <source>视图(&amp;V)</source>
        <translation>View(&amp;V)</translation>
    </message>
    <message>
        <source>工具(&amp;T)</source>
        <translation>Tools(&amp;T)</translation>
    </message>
    <message>
        <source>语言(&amp;L)</source>
        <translation>Language(&amp;L)</translation>
    </message>
    <message>
        <source>切换语言</source>
        <translation>Switch language</translation>
    </message>
    <message>
        <source>帮助(&amp;H)</source>
        <translation>Help(&amp;H)</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>保存文件</source>
        <translation>Save File</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>打印设置</source>
        <translation>Print Setup</translation>
    </message>
    <message>
        <source>打印预览</source>
        <translation>Print Preview</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>输出到Word</source>
        <translation>Word Report</translation>
    </message>
    <message>
        <source>输出到图片</source>
        <translation>Page Images</translation>
    </message>
    <message>
        <source>输出到Excel</source>
        <translation>Excel Workbook</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>工程信息</source>
        <translation>Project Information</translation>
    </message>
    <message>
        <source>工程信息设置</source>
        <translation>Edit the project information</translation>
    </message>
    <message>
        <source>基桩信息</source>
        <translation>Pile Information</translation>
    </message>
    <message>
        <source>基桩信息设置</source>
        <translation>Edit the pile information</translation>
    </message>
    <message>
        <source>采样参数</source>
        <translation>Sampling Parameters</translation>
    </message>
    <message>
        <source>采样参数设置</source>
        <translation>Edit the sampling parameters</translation>
    </message>
    <message>
        <source>检测参数</source>
        <translation>Test Parameters</translation>
    </message>
    <message>
        <source>检测参数信息</source>
        <translation>Show the test parameters</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>粘贴剖面1数据</source>
        <translation>Paste Profile 1</translation>
    </message>
    <message>
        <source>粘贴第一个剖面数据</source>
        <translation>Paste the data of the first profile</translation>
    </message>
    <message>
        <source>粘贴剖面2数据</source>
        <translation>Paste Profile 2</translation>
    </message>
    <message>
        <source>粘贴第二个剖面数据</source>
        <translation>Paste the data of the second profile</translation>
    </message>
    <message>
        <source>粘贴剖面12数据</source>
        <translation>Paste Profiles 1 and 2</translation>
    </message>
    <message>
        <source>同时粘贴两个剖面数据</source>
        <translation>Paste Profile 1&amp;2</translation>
    </message>
    <message>
        <source>全剖面复制</source>
        <translation>Copy Whole Profile</translation>
    </message>
    <message>
        <source>全剖面粘贴</source>
        <translation>Paste Whole Profile</translation>
    </message>
    <message>
        <source>插入后前测点上移</source>
        <translation>Insert, Points Above Move Up</translation>
    </message>
    <message>
        <source>插入后后测点下移</source>
        <translation>Insert, Points Below Move Down</translation>
    </message>
    <message>
        <source>清空测点波形</source>
        <translation>Clear Point Waves</translation>
    </message>
    <message>
        <source>删除后后测点上移</source>
        <translation>Delete, Points Below Move Up</translation>
    </message>
    <message>
        <source>删除后前测点下移</source>
        <translation>Delete, Points Above Move Down</translation>
    </message>
    <message>
        <source>判读当前剖面</source>
        <translation>Interpret Current Profile</translation>
    </message>
    <message>
        <source>判读所有剖面</source>
        <translation>Interpret All Profiles</translation>
    </message>
    <message>
        <source>曲线平滑</source>
        <translation>Smooth Curves</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>频谱细化</source>
        <translation>Spectrum Refinement</translation>
    </message>
    <message>
        <source>延时归一</source>
        <translation>Delay Normalization</translation>
    </message>
    <message>
        <source>增益归一</source>
        <translation>Gain Normalization</translation>
    </message>
    <message>
        <source>曲线波形</source>
        <translation>Waveform</translation>
    </message>
    <message>
        <source>频谱波形</source>
        <translation>Spectrum</translation>
    </message>
    <message>
        <source>波幅判读线显示</source>
        <translation>Show Amplitude Pick Line</translation>
    </message>
    <message>
        <source>判读阈值线显示</source>
        <translation>Show Threshold Lines</translation>
    </message>
    <message>
        <source>辅助判读线显示</source>
        <translation>Show Pick Guide Line</translation>
    </message>
    <message>
        <source>间隔缩放同步</source>
        <translation>Sync Spacing and Zoom</translation>
    </message>
    <message>
        <source>曲线波列</source>
        <translation>Waves</translation>
    </message>
    <message>
        <source>显示曲线波列图</source>
        <translation>Show the wave list</translation>
    </message>
    <message>
        <source>灰度图</source>
        <translation>Gray Image</translation>
    </message>
    <message>
        <source>显示灰度图</source>
        <translation>Show the gray image</translation>
    </message>
    <message>
        <source>三维图</source>
        <translation>3D View</translation>
    </message>
    <message>
        <source>显示三维图</source>
        <translation>Show the 3D view</translation>
    </message>
    <message>
        <source>数据表</source>
        <translation>Data Table</translation>
    </message>
    <message>
        <source>显示数据表</source>
        <translation>Show the data table</translation>
    </message>
    <message>
        <source>剖面分析</source>
        <translation>Profiles</translation>
    </message>
    <message>
        <source>显示剖面分析图</source>
        <translation>Show the curves of every profile</translation>
    </message>
    <message>
        <source>波形拉伸</source>
        <translation>Stretch</translation>
    </message>
    <message>
        <source>波形横向拉伸</source>
        <translation>Stretch the waves horizontally</translation>
    </message>
    <message>
        <source>波形还原</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>波形横向还原</source>
        <translation>Restore the wave width</translation>
    </message>
    <message>
        <source>波形幅度增加</source>
        <translation>Amplitude +</translation>
    </message>
    <message>
        <source>波形幅度缩小</source>
        <translation>Amplitude -</translation>
    </message>
    <message>
        <source>波形间距增大</source>
        <translation>Spacing +</translation>
    </message>
    <message>
        <source>波形间距缩小</source>
        <translation>Spacing -</translation>
    </message>
    <message>
        <source>剖面切换</source>
        <translation>Next Profile</translation>
    </message>
    <message>
        <source>声时修正</source>
        <translation>Sound Time Correction</translation>
    </message>
    <message>
        <source>声速修正</source>
        <translation>Sonic Speed Correction</translation>
    </message>
    <message>
        <source>快速管斜修正</source>
        <translation>Tube Inclination Correction</translation>
    </message>
    <message>
        <source>深度修正</source>
        <translation>Depth Correction</translation>
    </message>
    <message>
        <source>数字滤波</source>
        <translation>Digital Filter</translation>
    </message>
    <message>
        <source>临界值计算选项</source>
        <translation>Critical Value Options</translation>
    </message>
    <message>
        <source>设定低限值判据</source>
        <translation>Low-Limit Criteria</translation>
    </message>
    <message>
        <source>剖面合并</source>
        <translation>Merge Profiles</translation>
    </message>
    <message>
        <source>文件修复</source>
        <translation>File Repair</translation>
    </message>
    <message>
        <source>文件分割合并</source>
        <translation>Split or Merge Files</translation>
    </message>
    <message>
        <source>将单个文件按深度分割，或将多个文件合并</source>
        <translation>Split a single file by depth or merge multiple files</translation>
    </message>
    <message>
        <source>曲线调整</source>
        <translation>Curve Limits</translation>
    </message>
    <message>
        <source>启用辅助判读</source>
        <translation>Enable Pick Guide</translation>
    </message>
    <message>
        <source>辅助判读</source>
        <translation>Pick Guide</translation>
    </message>
    <message>
        <source>简体中文</source>
        <translation>Chinese</translation>
    </message>
    <message>
        <source>英文</source>
        <translation>English</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>About</translation>
    </message>
    <message>
        <source>显示软件相关信息</source>
        <translation>Show information about the program</translation>
    </message>
    <message>
        <source>HX-RD30 声波测试仪数据分析软件</source>
        <translation>HX-R30 Ultrasonic Tester Analysis Software</translation>
    </message>
    <message>
        <source>正在读入 %1 …</source>
        <translation>Reading %1 …</translation>
    </message>
    <message>
        <source>HX-RD30 声波测井仪数据分析软件</source>
        <translation>HX-R30 Ultrasonic Logger Analysis Software</translation>
    </message>
    <message>
        <source>HX-RD30 声波测强仪数据分析软件</source>
        <translation>HX-R30 Ultrasonic Strength Tester Analysis Software</translation>
    </message>
    <message>
        <source>声波仪数据文件</source>
        <translation>HX-R30 Data Files</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>否</source>
        <translation>No</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>检测到超声波测浅裂缝文件，用户可直接使用主机软件进行分析！</source>
        <translation>A crack depth file was detected, please analyse it with the instrument software!</translation>
    </message>
    <message>
        <source>未检测到文件 </source>
        <translation>File not found </translation>
    </message>
    <message>
        <source> ！</source>
        <translation> !</translation>
    </message>
    <message>
        <source>文件不完整或者格式不正确！</source>
        <translation>The file is incomplete or the format is incorrect!</translation>
    </message>
    <message>
        <source>基桩检测报告</source>
        <translation>Pile Test Report</translation>
    </message>
    <message>
        <source>保存更改到</source>
        <translation>Save the changes to </translation>
    </message>
    <message>
        <source>&quot;</source>
        <translation>&quot;</translation>
    </message>
    <message>
        <source>文件 </source>
        <translation>File </translation>
    </message>
    <message>
        <source>成功!</source>
        <translation> Succeeded!</translation>
    </message>
    <message>
        <source>失败!</source>
        <translation> Failed!</translation>
    </message>
    <message>
        <source>另存为文件</source>
        <translation>Save File As</translation>
    </message>
    <message>
        <source>-原始数据</source>
        <translation>-raw</translation>
    </message>
    <message>
        <source>超声波数据</source>
        <translation>Ultrasonic Data</translation>
    </message>
</context>
<context>
    <name>PipeIndicatorWidget</name>
    <message>
        <source>管1</source>
        <translation>Tube 1</translation>
    </message>
    <message>
        <source>管2</source>
        <translation>Tube 2</translation>
    </message>
    <message>
        <source>管3</source>
        <translation>Tube 3</translation>
    </message>
    <message>
        <source>管4</source>
        <translation>Tube 4</translation>
    </message>
</context>
<context>
    <name>PointListEditing</name>
    <message>
        <source>提示</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>无效粘贴，错误代码 %1!</source>
        <translation>Cannot paste here (code %1).</translation>
    </message>
    <message>
        <source>孔深应在 %1 m 至 %2 m 之间，测点未改变。</source>
        <translation>The hole depth must lie between %1 m and %2 m. The points are unchanged.</translation>
    </message>
    <message>
        <source>检测深度应在 %1 m 至 %2 m 之间，测点未改变。</source>
        <translation>The detected depth must lie between %1 m and %2 m. The points are unchanged.</translation>
    </message>
    <message>
        <source>不能删除全部测点，至少保留一个测点。</source>
        <translation>Not every point can be deleted: at least one must stay.</translation>
    </message>
</context>
<context>
    <name>PrinterOperation</name>
    <message>
        <source>文件已写入：
%1
本机没有能打开它的程序。</source>
        <translation>The document was written to
%1
No program on this computer opens it.</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>Word文件(*.docx)</source>
        <translation>Word Document (*.docx)</translation>
    </message>
    <message>
        <source>EXCEL (*.xlsx)</source>
        <translation>Excel Workbook (*.xlsx)</translation>
    </message>
    <message>
        <source>保存png图片文件(*.png)</source>
        <translation>PNG Image (*.png)</translation>
    </message>
    <message>
        <source>操作失败！</source>
        <translation>The operation failed!</translation>
    </message>
    <message>
        <source>操作成功！</source>
        <translation>Done!</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>打印失败！</source>
        <translation>Printing failed!</translation>
    </message>
    <message>
        <source>打印到文件 %1 失败！</source>
        <translation>Printing to the file %1 failed!</translation>
    </message>
    <message>
        <source>没有选择报告页面，没有可输出的内容。
请在“打印设置”的“输出项目”中勾选要输出的页面。</source>
        <translation>No report page is chosen: there is nothing to put out.
Tick the pages you want under "Pages" in Print Setup.</translation>
    </message>
    <message>
        <source>%1 张图片已存在：
%2
您想要替换它们吗？</source>
        <translation>%1 pictures already exist:
%2
Do you want to replace them?</translation>
    </message>
    <message>
        <source>没有写入图片，原有的图片保持原样。</source>
        <translation>No picture was written; the pictures already there are as they were.</translation>
    </message>
    <message>
        <source>已写入图片：
%1</source>
        <translation>The picture was written to
%1</translation>
    </message>
    <message>
        <source>已写入 %1 张图片，在文件夹：
%2
%3 至 %4</source>
        <translation>%1 pictures were written to the folder
%2
%3 to %4</translation>
    </message>
</context>
<context>
    <name>PrinterPreviewDialog</name>
    <message>
        <source>宋体</source>
        <translation>Song Typeface</translation>
    </message>
</context>
<context>
    <name>PrinterSetupDialog</name>
    <message>
        <source>打印设置</source>
        <translation>Print Setup</translation>
    </message>
    <message>
        <source>页面设置</source>
        <translation>Page Setup</translation>
    </message>
    <message>
        <source>页眉</source>
        <translation>Page Head</translation>
    </message>
    <message>
        <source>内容：</source>
        <translation>Content:</translation>
    </message>
    <message>
        <source>字体大小：</source>
        <translation>Font Size:</translation>
    </message>
    <message>
        <source>打印页眉</source>
        <translation>Print Page Head</translation>
    </message>
    <message>
        <source>标题</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>打印标题</source>
        <translation>Print Title</translation>
    </message>
    <message>
        <source>表头</source>
        <translation>Head Fields</translation>
    </message>
    <message>
        <source>桩号</source>
        <translation>Pile No.</translation>
    </message>
    <message>
        <source>桩径</source>
        <translation>Pile Diameter</translation>
    </message>
    <message>
        <source>桩长</source>
        <translation>Pile Length</translation>
    </message>
    <message>
        <source>检测日期</source>
        <translation>Test Date</translation>
    </message>
    <message>
        <source>检测人员</source>
        <translation>Tester</translation>
    </message>
    <message>
        <source>浇筑日期</source>
        <translation>Casting Date</translation>
    </message>
    <message>
        <source>检测规范</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>砼强度</source>
        <translation>Concrete Grade</translation>
    </message>
    <message>
        <source>桩型</source>
        <translation>Pile Type</translation>
    </message>
    <message>
        <source>工程名称</source>
        <translation>Project Name</translation>
    </message>
    <message>
        <source>桩顶标高</source>
        <translation>Pile Top Level</translation>
    </message>
    <message>
        <source>桩端标高</source>
        <translation>Pile Toe Level</translation>
    </message>
    <message>
        <source>完整性</source>
        <translation>Integrity Class</translation>
    </message>
    <message>
        <source>仪器型号</source>
        <translation>Instrument Model</translation>
    </message>
    <message>
        <source>检测单位</source>
        <translation>Testing Agency</translation>
    </message>
    <message>
        <source>页脚</source>
        <translation>Page Foot</translation>
    </message>
    <message>
        <source>打印页脚</source>
        <translation>Print Page Foot</translation>
    </message>
    <message>
        <source>页码</source>
        <translation>Page Number</translation>
    </message>
    <message>
        <source>样式：</source>
        <translation>Style:</translation>
    </message>
    <message>
        <source>第 1 页</source>
        <translation>Page 1</translation>
    </message>
    <message>
        <source>第 1 页 共 1 页</source>
        <translation>Page 1 of 1</translation>
    </message>
    <message>
        <source>打印页码</source>
        <translation>Print Page Numbers</translation>
    </message>
    <message>
        <source>页边距</source>
        <translation>Margins</translation>
    </message>
    <message>
        <source>左边距：</source>
        <translation>Left Margin:</translation>
    </message>
    <message>
        <source>右边距：</source>
        <translation>Right Margin:</translation>
    </message>
    <message>
        <source>上边距：</source>
        <translation>Top Margin:</translation>
    </message>
    <message>
        <source>下边距：</source>
        <translation>Bottom Margin:</translation>
    </message>
    <message>
        <source>输出项目</source>
        <translation>Pages</translation>
    </message>
    <message>
        <source>曲线图</source>
        <translation>Curves</translation>
    </message>
    <message>
        <source>波列图</source>
        <translation>Waves</translation>
    </message>
    <message>
        <source>数据表</source>
        <translation>Data Table</translation>
    </message>
    <message>
        <source>影像图</source>
        <translation>Gray Image</translation>
    </message>
    <message>
        <source>单独展示剖面</source>
        <translation>One Profile per Page</translation>
    </message>
    <message>
        <source>曲线图选项</source>
        <translation>Curve Options</translation>
    </message>
    <message>
        <source>速度曲线</source>
        <translation>Sonic Speed Curve</translation>
    </message>
    <message>
        <source>显示缺陷</source>
        <translation>Show Flaws</translation>
    </message>
    <message>
        <source>幅度曲线</source>
        <translation>Amplitude Curve</translation>
    </message>
    <message>
        <source>检测深度</source>
        <translation>Test Depth</translation>
    </message>
    <message>
        <source>PSD曲线</source>
        <translation>PSD Curve</translation>
    </message>
    <message>
        <source>PSD表头</source>
        <translation>PSD in Head</translation>
    </message>
    <message>
        <source>频率曲线</source>
        <translation>Frequency Curve</translation>
    </message>
    <message>
        <source>数据表选项</source>
        <translation>Data Table Options</translation>
    </message>
    <message>
        <source>统计表</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>频率</source>
        <translation>Frequency</translation>
    </message>
    <message>
        <source>波幅</source>
        <translation>Amplitude</translation>
    </message>
    <message>
        <source>声速</source>
        <translation>Sonic Speed</translation>
    </message>
    <message>
        <source>声时</source>
        <translation>Sound Time</translation>
    </message>
    <message>
        <source>显示方式</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>显示方式：</source>
        <translation>Display:</translation>
    </message>
    <message>
        <source>整桩显示</source>
        <translation>Whole Pile</translation>
    </message>
    <message>
        <source>5m/页</source>
        <translation>5 m per Page</translation>
    </message>
    <message>
        <source>10m/页</source>
        <translation>10 m per Page</translation>
    </message>
    <message>
        <source>20m/页</source>
        <translation>20 m per Page</translation>
    </message>
    <message>
        <source>30m/页</source>
        <translation>30 m per Page</translation>
    </message>
    <message>
        <source>剖面：</source>
        <translation>Profile:</translation>
    </message>
    <message>
        <source>全剖面</source>
        <translation>All Profiles</translation>
    </message>
    <message>
        <source>单剖面</source>
        <translation>One Profile</translation>
    </message>
    <message>
        <source>截面信息</source>
        <translation>Cross-Section</translation>
    </message>
    <message>
        <source>桩型：</source>
        <translation>Pile Type:</translation>
    </message>
    <message>
        <source>圆桩</source>
        <translation>Circular</translation>
    </message>
    <message>
        <source>方桩</source>
        <translation>Square</translation>
    </message>
    <message>
        <source>椭圆桩</source>
        <translation>Elliptical</translation>
    </message>
    <message>
        <source>长方桩</source>
        <translation>Rectangular</translation>
    </message>
    <message>
        <source>直槽段</source>
        <translation>Trench Panel</translation>
    </message>
    <message>
        <source>测管数量：</source>
        <translation>Tubes:</translation>
    </message>
    <message>
        <source>偏移角度：</source>
        <translation>Offset Angle:</translation>
    </message>
    <message>
        <source>管符类型：</source>
        <translation>Tube Labels:</translation>
    </message>
    <message>
        <source>工程信息</source>
        <translation>Project Information</translation>
    </message>
    <message>
        <source>检测参数信息</source>
        <translation>Test Parameters</translation>
    </message>
    <message>
        <source>基桩信息</source>
        <translation>Pile Information</translation>
    </message>
    <message>
        <source>打印到word</source>
        <translation>Word Report</translation>
    </message>
    <message>
        <source>打印到图片</source>
        <translation>Page Images</translation>
    </message>
    <message>
        <source>打印预览</source>
        <translation>Print Preview</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>基桩检测报告</source>
        <translation>Pile Test Report</translation>
    </message>
</context>
<context>
    <name>Prompts</name>
    <message>
        <source>%1 已存在。
您想要替换它吗？</source>
        <translation>%1 already exists.
Do you want to replace it?</translation>
    </message>
    <message>
        <source>%1 已存在。
%1 是指向文件 %2 的链接。
您想要替换文件 %2 吗？</source>
        <translation>%1 already exists.
%1 is a link to the file %2.
Do you want to replace the file %2?</translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <source>进度</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>完成进度：</source>
        <translation>Progress:</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>取消退出</source>
        <translation>Cancel Exit</translation>
    </message>
    <message>
        <source>正在等待报告写完，写完后程序将退出……</source>
        <translation>Waiting for the report to be written; the program exits when it is finished…</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>已经有一个实例正在运行!</source>
        <translation>There is already an instance running!</translation>
    </message>
    <message>
        <source>调整声时</source>
        <translation>Move Time Pick</translation>
    </message>
    <message>
        <source>调整波幅</source>
        <translation>Move Amplitude Pick</translation>
    </message>
    <message>
        <source>剖面首波判读</source>
        <translation>Profile Interpretation</translation>
    </message>
    <message>
        <source>清空数据波形</source>
        <translation>Clear Waves</translation>
    </message>
    <message>
        <source>粘贴数据</source>
        <translation>Paste Data</translation>
    </message>
    <message>
        <source>粘贴剖面数据</source>
        <translation>Paste Profile Data</translation>
    </message>
    <message>
        <source>插入数据</source>
        <translation>Insert Data</translation>
    </message>
    <message>
        <source>删除数据</source>
        <translation>Delete Data</translation>
    </message>
    <message>
        <source>水平</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>对测</source>
        <translation>Direct</translation>
    </message>
    <message>
        <source>平测</source>
        <translation>Indirect</translation>
    </message>
    <message>
        <source>角测</source>
        <translation>Semi-direct</translation>
    </message>
    <message>
        <source>顶面</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>底面</source>
        <translation>Bottom</translation>
    </message>
    <message>
        <source>侧面</source>
        <translation>Side</translation>
    </message>
</context>
<context>
    <name>ShowAboutDialog</name>
    <message>
        <source>关于软件</source>
        <translation>About Software</translation>
    </message>
    <message>
        <source>超声波检测仪数据分析软件</source>
        <translation>Ultrasonic Tester Data Analysis Software</translation>
    </message>
    <message>
        <source>声波透射、单孔与测强数据的显示与判读</source>
        <translation>Display and interpretation of cross-hole, single-hole and strength data</translation>
    </message>
    <message>
        <source>分析 .tmu 数据文件，生成检测报告</source>
        <translation>Analyses .tmu data files and produces test reports</translation>
    </message>
</context>
<context>
    <name>ShowCqFileInfoWidget</name>
    <message>
        <source>测量信息</source>
        <translation>Measurement</translation>
    </message>
    <message>
        <source>计算强度</source>
        <translation>Strength Results</translation>
    </message>
    <message>
        <source>强度平均值：</source>
        <translation>Mean Strength:</translation>
    </message>
    <message>
        <source>强度标准差：</source>
        <translation>Standard Deviation:</translation>
    </message>
    <message>
        <source>强度推定値：</source>
        <translation>Estimated Strength:</translation>
    </message>
    <message>
        <source>需要每个测区都有强度</source>
        <translation>Needs a strength in every test region</translation>
    </message>
</context>
<context>
    <name>ShowCqInfoWidget</name>
    <message>
        <source>测强数据文件</source>
        <translation>Strength Data Files</translation>
    </message>
</context>
<context>
    <name>ShowCqWaveDataWidget</name>
    <message>
        <source>测区</source>
        <translation>Test Region</translation>
    </message>
    <message>
        <source>测距L1(mm)</source>
        <translation>Distance L1 (mm)</translation>
    </message>
    <message>
        <source>测距L2(mm)</source>
        <translation>Distance L2 (mm)</translation>
    </message>
    <message>
        <source>测距L3(mm)</source>
        <translation>Distance L3 (mm)</translation>
    </message>
    <message>
        <source>T1(us)</source>
        <translation>T1(us)</translation>
    </message>
    <message>
        <source>T2(us)</source>
        <translation>T2(us)</translation>
    </message>
    <message>
        <source>T3(us)</source>
        <translation>T3(us)</translation>
    </message>
    <message>
        <source>声速代表值(km/s)</source>
        <translation>Sonic Speed (km/s)</translation>
    </message>
    <message>
        <source>修正后声速(km/s)</source>
        <translation>Corrected Sonic Speed (km/s)</translation>
    </message>
    <message>
        <source>修正前强度(MPa)</source>
        <translation>Uncorrected Strength (MPa)</translation>
    </message>
    <message>
        <source>修正后强度(MPa)</source>
        <translation>Corrected Strength (MPa)</translation>
    </message>
    <message>
        <source>测试角度</source>
        <translation>Test Angle</translation>
    </message>
    <message>
        <source>测试方式</source>
        <translation>Test Method</translation>
    </message>
    <message>
        <source>测试面</source>
        <translation>Test Surface</translation>
    </message>
    <message>
        <source>回弹平均值</source>
        <translation>Mean Rebound Value</translation>
    </message>
    <message>
        <source>角度修正值</source>
        <translation>Angle Correction</translation>
    </message>
    <message>
        <source>测面修正值</source>
        <translation>Surface Correction</translation>
    </message>
    <message>
        <source>修正后回弹值</source>
        <translation>Corrected Rebound Value</translation>
    </message>
</context>
<context>
    <name>ShowHvrFileInfoWidget</name>
    <message>
        <source>基桩信息</source>
        <translation>Pile Information</translation>
    </message>
    <message>
        <source>工程信息</source>
        <translation>Project Information</translation>
    </message>
    <message>
        <source>工程名称：</source>
        <translation>Project Name:</translation>
    </message>
    <message>
        <source>检测单位：</source>
        <translation>Testing Agency:</translation>
    </message>
    <message>
        <source>检测人员：</source>
        <translation>Tester:</translation>
    </message>
    <message>
        <source>检测日期：</source>
        <translation>Test Date:</translation>
    </message>
</context>
<context>
    <name>ShowHvrInfoWidget</name>
    <message>
        <source>声波仪数据文件</source>
        <translation>HX-R30 Data Files</translation>
    </message>
</context>
<context>
    <name>HvrDataTableWidget</name>
    <message>
        <source>测点序号</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>深度(m)</source>
        <translation>Depth (m)</translation>
    </message>
    <message>
        <source>管距(mm)</source>
        <translation>Tube Spacing (mm)</translation>
    </message>
    <message>
        <source>声时(μs)</source>
        <translation>Sound Time (μs)</translation>
    </message>
    <message>
        <source>声速(km/s)</source>
        <translation>Sonic Speed (km/s)</translation>
    </message>
    <message>
        <source>波幅(dB)</source>
        <translation>Amplitude (dB)</translation>
    </message>
    <message>
        <source>主频(kHz)</source>
        <translation>Frequency (kHz)</translation>
    </message>
    <message>
        <source>该测点在此剖面已跳过，不取数值</source>
        <translation>This point is skipped in this profile and takes no value</translation>
    </message>
</context>
<context>
    <name>HvrHistogramWidget</name>
    <message>
        <source>缺陷波速阈值</source>
        <translation>Flaw Speed (m/s)</translation>
    </message>
    <message>
        <source>速度+100m/s</source>
        <translation>Speed +100 m/s</translation>
    </message>
    <message>
        <source>速度-100m/s</source>
        <translation>Speed -100 m/s</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>截图</source>
        <translation>Screenshot</translation>
    </message>
    <message>
        <source>三维图没有保存：没有打开的数据文件</source>
        <translation>3D picture not saved: no data file is open</translation>
    </message>
    <message>
        <source>三维图已保存到 %1</source>
        <translation>3D picture saved to %1</translation>
    </message>
    <message>
        <source>三维图无法保存到 %1</source>
        <translation>The 3D picture could not be saved to %1</translation>
    </message>
    <message>
        <source>三维图无法保存到 %1：%2</source>
        <translation>The 3D picture could not be saved to %1: %2</translation>
    </message>
</context>
<context>
    <name>HvrAnalysisInfoWidget</name>
    <message>
        <source>整桩声速: </source>
        <translation>Pile v: </translation>
    </message>
    <message>
        <source>整桩波幅: </source>
        <translation>Pile A: </translation>
    </message>
    <message>
        <source>平均值</source>
        <translation>Mean</translation>
    </message>
    <message>
        <source>标准差</source>
        <translation>SD</translation>
    </message>
    <message>
        <source>判据值</source>
        <translation>Critical</translation>
    </message>
    <message>
        <source>声速(km/s)</source>
        <translation>v (km/s)</translation>
    </message>
    <message>
        <source>波幅(dB)</source>
        <translation>A (dB)</translation>
    </message>
    <message>
        <source>km/s</source>
        <translation>km/s</translation>
    </message>
    <message>
        <source>dB</source>
        <translation>dB</translation>
    </message>
</context>
<context>
    <name>HvrAnalysisCurveWidget</name>
    <message>
        <source>km/s</source>
        <translation>km/s</translation>
    </message>
    <message>
        <source>标记缺陷</source>
        <translation>Mark Flaw</translation>
    </message>
    <message>
        <source>撤销当前剖面缺陷</source>
        <translation>Clear the Flaws of This Profile</translation>
    </message>
    <message>
        <source>设置管斜起点</source>
        <translation>Set Inclination Start</translation>
    </message>
    <message>
        <source>设置管斜终点</source>
        <translation>Set Inclination End</translation>
    </message>
    <message>
        <source>启动管斜修正</source>
        <translation>Correct Tube Inclination</translation>
    </message>
</context>
<context>
    <name>HvrWaveWidget</name>
    <message>
        <source>复制</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>全剖面复制</source>
        <translation>Copy Whole Profile</translation>
    </message>
    <message>
        <source>全剖面粘贴</source>
        <translation>Paste Whole Profile</translation>
    </message>
    <message>
        <source>插入后前测点上移</source>
        <translation>Insert, Points Above Move Up</translation>
    </message>
    <message>
        <source>插入后后测点下移</source>
        <translation>Insert, Points Below Move Down</translation>
    </message>
    <message>
        <source>清空测点波形</source>
        <translation>Clear Point Waves</translation>
    </message>
    <message>
        <source>删除后后测点上移</source>
        <translation>Delete, Points Below Move Up</translation>
    </message>
    <message>
        <source>删除后前测点下移</source>
        <translation>Delete, Points Above Move Down</translation>
    </message>
    <message>
        <source>波形幅度增加</source>
        <translation>Amplitude +</translation>
    </message>
    <message>
        <source>波形幅度缩小</source>
        <translation>Amplitude -</translation>
    </message>
    <message>
        <source>波形间距增大</source>
        <translation>Spacing +</translation>
    </message>
    <message>
        <source>波形间距缩小</source>
        <translation>Spacing -</translation>
    </message>
    <message>
        <source>判读当前剖面</source>
        <translation>Interpret Current Profile</translation>
    </message>
    <message>
        <source>判读所有剖面</source>
        <translation>Interpret All Profiles</translation>
    </message>
</context>
<context>
    <name>HvrWaveListRulertWidget</name>
    <message>
        <source>μs</source>
        <translation>μs</translation>
    </message>
</context>
<context>
    <name>DkWaveListRulertWidget</name>
    <message>
        <source>μs</source>
        <translation>μs</translation>
    </message>
</context>
<context>
    <name>DkDataTableWidget</name>
    <message>
        <source>测点序号</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>深度(m)</source>
        <translation>Depth (m)</translation>
    </message>
    <message>
        <source>L1(mm)</source>
        <translation>L1(mm)</translation>
    </message>
    <message>
        <source>T1(μs)</source>
        <translation>T1(μs)</translation>
    </message>
    <message>
        <source>L2(mm)</source>
        <translation>L2(mm)</translation>
    </message>
    <message>
        <source>T2(μs)</source>
        <translation>T2(μs)</translation>
    </message>
    <message>
        <source>T(μs)</source>
        <translation>T(μs)</translation>
    </message>
    <message>
        <source>Vp(km/s)</source>
        <translation>Vp(km/s)</translation>
    </message>
</context>
<context>
    <name>DkSingleWaveAssistantWidget</name>
    <message>
        <source>H:</source>
        <translation>H:</translation>
    </message>
    <message>
        <source>V:</source>
        <translation>V:</translation>
    </message>
    <message>
        <source>A:</source>
        <translation>A:</translation>
    </message>
    <message>
        <source>T:</source>
        <translation>T:</translation>
    </message>
    <message>
        <source>G:</source>
        <translation>G:</translation>
    </message>
    <message>
        <source>Fmax:</source>
        <translation>Fmax:</translation>
    </message>
    <message>
        <source>F:</source>
        <translation>F:</translation>
    </message>
</context>
<context>
    <name>DkWaveWidget</name>
    <message>
        <source>复制</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>粘贴剖面1数据</source>
        <translation>Paste Profile 1</translation>
    </message>
    <message>
        <source>粘贴剖面2数据</source>
        <translation>Paste Profile 2</translation>
    </message>
    <message>
        <source>粘贴剖面12数据</source>
        <translation>Paste Profiles 1 and 2</translation>
    </message>
    <message>
        <source>插入后前测点上移</source>
        <translation>Insert, Points Above Move Up</translation>
    </message>
    <message>
        <source>插入后后测点下移</source>
        <translation>Insert, Points Below Move Down</translation>
    </message>
    <message>
        <source>清空测点波形</source>
        <translation>Clear Point Waves</translation>
    </message>
    <message>
        <source>删除后后测点上移</source>
        <translation>Delete, Points Below Move Up</translation>
    </message>
    <message>
        <source>删除后前测点下移</source>
        <translation>Delete, Points Above Move Down</translation>
    </message>
    <message>
        <source>波形幅度增加</source>
        <translation>Amplitude +</translation>
    </message>
    <message>
        <source>波形幅度缩小</source>
        <translation>Amplitude -</translation>
    </message>
    <message>
        <source>波形间距增大</source>
        <translation>Spacing +</translation>
    </message>
    <message>
        <source>波形间距缩小</source>
        <translation>Spacing -</translation>
    </message>
    <message>
        <source>判读所有剖面</source>
        <translation>Interpret All Profiles</translation>
    </message>
</context>
<context>
    <name>DkAnalysisInfoWidget</name>
    <message>
        <source>深度(m)</source>
        <translation>Depth (m)</translation>
    </message>
    <message>
        <source>跨距(mm)</source>
        <translation>Spacing (mm)</translation>
    </message>
    <message>
        <source>声时(μs)</source>
        <translation>Sound Time (μs)</translation>
    </message>
    <message>
        <source>声速(km/s)</source>
        <translation>Sonic Speed (km/s)</translation>
    </message>
    <message>
        <source>CH1</source>
        <translation>CH1</translation>
    </message>
    <message>
        <source>/CH2</source>
        <translation>/CH2</translation>
    </message>
</context>
<context>
    <name>DkPileInfoWidget</name>
    <message>
        <source>项目名称：</source>
        <translation>Project Name:</translation>
    </message>
    <message>
        <source>工地名称：</source>
        <translation>Site Name:</translation>
    </message>
    <message>
        <source>孔号：</source>
        <translation>Hole No.:</translation>
    </message>
    <message>
        <source>孔深(m)：</source>
        <translation>Hole Depth (m):</translation>
    </message>
    <message>
        <source>孔径(mm)：</source>
        <translation>Hole Diameter (mm):</translation>
    </message>
    <message>
        <source>移距(mm)：</source>
        <translation>Point Spacing (mm):</translation>
    </message>
    <message>
        <source>检测单位：</source>
        <translation>Testing Agency:</translation>
    </message>
    <message>
        <source>检测人员：</source>
        <translation>Tester:</translation>
    </message>
    <message>
        <source>检测时间：</source>
        <translation>Test Date:</translation>
    </message>
</context>
<context>
    <name>DkSectionImage</name>
    <message>
        <source>发射</source>
        <translation>T</translation>
    </message>
    <message>
        <source>接收1</source>
        <translation>R1</translation>
    </message>
    <message>
        <source>接收2</source>
        <translation>R2</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
</context>
<context>
    <name>ShowDkFileInfoWidget</name>
    <message>
        <source>钻孔信息</source>
        <translation>Hole Information</translation>
    </message>
</context>
<context>
    <name>ShowDkInfoWidget</name>
    <message>
        <source>声波仪数据文件</source>
        <translation>HX-R30 Data Files</translation>
    </message>
</context>
<context>
    <name>HvrWordOperation</name>
    <message>
        <source>宋体</source>
        <translation>Song</translation>
    </message>
    <message>
        <source>超声波回弹综合法检测混凝土抗压强度技术规程CECS02-2005</source>
        <translation>Technical Specification for Testing Concrete Compressive Strength by the Ultrasonic-Rebound Combined Method CECS02-2005</translation>
    </message>
    <message>
        <source>超声波回弹综合法检测混凝土抗压强度技术规程CECS02-2020</source>
        <translation>Technical Specification for Testing Concrete Compressive Strength by the Ultrasonic-Rebound Combined Method CECS02-2020</translation>
    </message>
    <message>
        <source>声速
km/s</source>
        <translation>v
km/s</translation>
    </message>
    <message>
        <source>波幅
dB</source>
        <translation>A
dB</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>声速
(km/s)</source>
        <translation>v
(km/s)</translation>
    </message>
    <message>
        <source>声幅
(dB)</source>
        <translation>A
(dB)</translation>
    </message>
    <message>
        <source>声时
(μs)</source>
        <translation>T
(μs)</translation>
    </message>
    <message>
        <source>PSD
(μs²/m)</source>
        <translation>PSD
(μs²/m)</translation>
    </message>
    <message>
        <source>最大值</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>最小值</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>平均值</source>
        <translation>Mean</translation>
    </message>
    <message>
        <source>标准差</source>
        <translation>SD</translation>
    </message>
    <message>
        <source>变异
系数</source>
        <translation>CV</translation>
    </message>
    <message>
        <source>深度
(m)</source>
        <translation>Depth
(m)</translation>
    </message>
    <message>
        <source>CH1: </source>
        <translation>CH1: </translation>
    </message>
    <message>
        <source> / CH2: </source>
        <translation> / CH2: </translation>
    </message>
    <message>
        <source>L1
(mm)</source>
        <translation>L1
(mm)</translation>
    </message>
    <message>
        <source>T1
(μs)</source>
        <translation>T1
(μs)</translation>
    </message>
    <message>
        <source>L2
(mm)</source>
        <translation>L2
(mm)</translation>
    </message>
    <message>
        <source>T2
(μs)</source>
        <translation>T2
(μs)</translation>
    </message>
    <message>
        <source>Td
(μs)</source>
        <translation>Td
(μs)</translation>
    </message>
    <message>
        <source>Vp
(km/s)</source>
        <translation>Vp
(km/s)</translation>
    </message>
    <message>
        <source>CH</source>
        <translation>CH</translation>
    </message>
    <message>
        <source>(</source>
        <translation>(</translation>
    </message>
    <message>
        <source>)</source>
        <translation>)</translation>
    </message>
    <message>
        <source>(1-3)</source>
        <translation>(1-3)</translation>
    </message>
    <message>
        <source>(1-2)</source>
        <translation>(1-2)</translation>
    </message>
    <message>
        <source>DVP曲线</source>
        <translation>DVP Curve</translation>
    </message>
    <message>
        <source>工程名称：</source>
        <translation>Project Name: </translation>
    </message>
    <message>
        <source>施工日期：</source>
        <translation>Construction Date: </translation>
    </message>
    <message>
        <source>施工单位：</source>
        <translation>Contractor: </translation>
    </message>
    <message>
        <source>检测日期：</source>
        <translation>Test Date: </translation>
    </message>
    <message>
        <source>监理单位：</source>
        <translation>Supervisor: </translation>
    </message>
    <message>
        <source>检测人员：</source>
        <translation>Tester: </translation>
    </message>
    <message>
        <source>检测单位：</source>
        <translation>Testing Agency: </translation>
    </message>
    <message>
        <source>审核人员：</source>
        <translation>Reviewer: </translation>
    </message>
    <message>
        <source>桩号：</source>
        <translation>Pile No.: </translation>
    </message>
    <message>
        <source>桩形：</source>
        <translation>Pile Type: </translation>
    </message>
    <message>
        <source>砼强度：</source>
        <translation>Concrete Grade: </translation>
    </message>
    <message>
        <source>桩径：</source>
        <translation>Pile Diameter: </translation>
    </message>
    <message>
        <source>设计桩顶标高：</source>
        <translation>Design Top Level: </translation>
    </message>
    <message>
        <source>设计桩底标高：</source>
        <translation>Design Toe Level: </translation>
    </message>
    <message>
        <source>实测桩顶标高：</source>
        <translation>Measured Top Level: </translation>
    </message>
    <message>
        <source>完整性类别：</source>
        <translation>Integrity Class: </translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>设备型号：</source>
        <translation>Instrument Model: </translation>
    </message>
    <message>
        <source>桩长：</source>
        <translation>Pile Length: </translation>
    </message>
    <message>
        <source>孔号：</source>
        <translation>Hole No.: </translation>
    </message>
    <message>
        <source>孔径：</source>
        <translation>Hole Diameter: </translation>
    </message>
    <message>
        <source>孔深：</source>
        <translation>Hole Depth: </translation>
    </message>
    <message>
        <source>基桩完整性检测单桩检测报告</source>
        <translation>Pile Integrity Test Report</translation>
    </message>
    <message>
        <source>剖面</source>
        <translation>Profile</translation>
    </message>
    <message>
        <source>声速平均值
(km/s)</source>
        <translation>Vm(km/s)</translation>
    </message>
    <message>
        <source>幅度平均值
(dB)</source>
        <translation>Am(dB)</translation>
    </message>
    <message>
        <source>声速临界值
(km/s)</source>
        <translation>Vc(km/s)</translation>
    </message>
    <message>
        <source>幅度临界值
(dB)</source>
        <translation>Ac(dB)</translation>
    </message>
    <message>
        <source>曲线图</source>
        <translation>Curves</translation>
    </message>
    <message>
        <source>曲线影像图</source>
        <translation>Curves and Gray Image</translation>
    </message>
    <message>
        <source>波列图</source>
        <translation>Waves</translation>
    </message>
    <message>
        <source>数据表</source>
        <translation>Data Table</translation>
    </message>
    <message>
        <source>影像图</source>
        <translation>Gray Image</translation>
    </message>
    <message>
        <source>三维图</source>
        <translation>3D View</translation>
    </message>
    <message>
        <source>检测结果:  
  	经检测，桩体各剖面的声速和声幅均未见异常，未见声速低于异常判定临界值，根据结果判定桩体完整性良好，根据规程可判定为 I 类桩。</source>
        <translation>Test result:
	The sonic speed and amplitude of every profile show no anomaly, and no sonic speed lies below the critical value. The pile is intact: integrity class I.</translation>
    </message>
    <message>
        <source>检测结果:  
  	经检测，桩体各剖面的声速和声幅基本完整，根据结果判定桩体完整性合格，根据规程可判定为 II 类桩。</source>
        <translation>Test result:
	The sonic speed and amplitude of every profile are essentially normal. The pile is acceptable: integrity class II.</translation>
    </message>
    <message>
        <source>检测结果:  
  	经检测，桩体各剖面的声速和声幅局部不完整，不合格，经工程处理后可用，根据结果判定桩体局部严重缺陷，根据规程可判定为 III 类桩。</source>
        <translation>Test result:
	The sonic speed and amplitude of the profiles show local anomalies. The pile has a serious local flaw and can be used after remedial work: integrity class III.</translation>
    </message>
    <message>
        <source>检测结果:  
  	经检测，桩体各剖面的声速和声幅严重不完整，不合格，报废或通过验证确定是否加固，根据结果判定桩体断桩等严重缺陷，根据规程可判定为 IV 类桩。</source>
        <translation>Test result:
	The sonic speed and amplitude of the profiles show severe anomalies, such as a break. The pile is unacceptable; it is to be rejected or checked to decide on strengthening: integrity class IV.</translation>
    </message>
    <message>
        <source>检测标准：</source>
        <translation>Test Standard: </translation>
    </message>
    <message>
        <source>管距：</source>
        <translation>Spacing: </translation>
    </message>
    <message>
        <source>声速</source>
        <translation>v</translation>
    </message>
    <message>
        <source>波幅</source>
        <translation>A</translation>
    </message>
    <message>
        <source>声时</source>
        <translation>T</translation>
    </message>
    <message>
        <source>PSD</source>
        <translation>PSD</translation>
    </message>
    <message>
        <source>临界值</source>
        <translation>Critical Value</translation>
    </message>
    <message>
        <source>变异系数</source>
        <translation>CV</translation>
    </message>
    <message>
        <source>平
均值</source>
        <translation>Mean</translation>
    </message>
    <message>
        <source>标
准差</source>
        <translation>SD</translation>
    </message>
    <message>
        <source>临
界值</source>
        <translation>Crit.
Value</translation>
    </message>
    <message>
        <source>剖面形状</source>
        <translation>Profile Shape</translation>
    </message>
    <message>
        <source>%1剖面：%2mm</source>
        <translation>%1 Profile: %2 mm</translation>
    </message>
</context>
<context>
    <name>ValueRules</name>
    <message>
        <source>剖面 %1</source>
        <translation>profile %1</translation>
    </message>
    <message>
        <source>第 %1 个测点</source>
        <translation>point %1</translation>
    </message>
    <message>
        <source>第 %1 个测区</source>
        <translation>test region %1</translation>
    </message>
    <message>
        <source>%1%2 的%3</source>
        <translation>the %3 of %1 in %2</translation>
    </message>
    <message>
        <source>%1的%2</source>
        <translation>the %2 of %1</translation>
    </message>
    <message>
        <source>%1 的%2</source>
        <translation>the %2 of %1</translation>
    </message>
    <message>
        <source>%1 %2 %3（%4）</source>
        <translation>%1, %2, %3 (%4)</translation>
    </message>
    <message>
        <source>不合理</source>
        <translation>is implausible</translation>
    </message>
    <message>
        <source>不在波形之内</source>
        <translation>lies outside the wave</translation>
    </message>
    <message>
        <source>应在 %1 到 %2 之间</source>
        <translation>it must lie between %1 and %2</translation>
    </message>
    <message>
        <source>应在 %1 到波形最后一个采样的 %2 之间</source>
        <translation>it must lie between %1 and the wave&apos;s last sample at %2</translation>
    </message>
    <message>
        <source>应大于 0 μs，且不超过 %2</source>
        <translation>it must be above 0 μs and at most %2</translation>
    </message>
    <message>
        <source>不应小于 %1</source>
        <translation>it must not be below %1</translation>
    </message>
    <message>
        <source>深度</source>
        <translation>depth</translation>
    </message>
    <message>
        <source>采样点数</source>
        <translation>sample count</translation>
    </message>
    <message>
        <source>剖面数</source>
        <translation>profile count</translation>
    </message>
    <message>
        <source>通道数</source>
        <translation>channel count</translation>
    </message>
    <message>
        <source>采样间隔</source>
        <translation>sampling interval</translation>
    </message>
    <message>
        <source>延时</source>
        <translation>delay</translation>
    </message>
    <message>
        <source>校零</source>
        <translation>zero calibration</translation>
    </message>
    <message>
        <source>声时修正</source>
        <translation>sound time correction</translation>
    </message>
    <message>
        <source>管距</source>
        <translation>tube spacing</translation>
    </message>
    <message>
        <source>间距</source>
        <translation>spacing</translation>
    </message>
    <message>
        <source>测距</source>
        <translation>measuring distance</translation>
    </message>
    <message>
        <source>采样点数代码</source>
        <translation>sample count code</translation>
    </message>
    <message>
        <source>移距代码</source>
        <translation>point spacing code</translation>
    </message>
    <message>
        <source>管符类型</source>
        <translation>tube naming style</translation>
    </message>
    <message>
        <source>截面形状</source>
        <translation>section shape</translation>
    </message>
    <message>
        <source>强度等级</source>
        <translation>strength grade</translation>
    </message>
    <message>
        <source>完整性类别</source>
        <translation>integrity class</translation>
    </message>
    <message>
        <source>检测规范</source>
        <translation>check standard</translation>
    </message>
    <message>
        <source>测强规程</source>
        <translation>strength standard</translation>
    </message>
    <message>
        <source>骨料类型</source>
        <translation>aggregate type</translation>
    </message>
    <message>
        <source>测量方式</source>
        <translation>test method</translation>
    </message>
    <message>
        <source>测试面</source>
        <translation>test face</translation>
    </message>
    <message>
        <source>测试角度</source>
        <translation>test angle</translation>
    </message>
</context>
<context>
    <name>SectionShape</name>
    <message>
        <source>圆形</source>
        <translation>Circular</translation>
    </message>
    <message>
        <source>正方形</source>
        <translation>Square</translation>
    </message>
    <message>
        <source>椭圆形</source>
        <translation>Elliptical</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Rectangular</translation>
    </message>
    <message>
        <source>直槽段</source>
        <translation>Trench Panel</translation>
    </message>
</context>
<context>
    <name>SingleInstanceGuard</name>
    <message>
        <source>无法使用单实例锁文件 %1。程序照常启动，但不能阻止再启动一个本程序。</source>
        <translation>The single-instance lock file %1 cannot be used. The program runs all the same, but cannot keep a second copy of it from starting.</translation>
    </message>
</context>
<context>
    <name>SingleWaveDisplay</name>
    <message>
        <source>显示频谱波形</source>
        <translation>Show Spectrum</translation>
    </message>
    <message>
        <source>显示曲线波形</source>
        <translation>Show Waveform</translation>
    </message>
</context>
<context>
    <name>WriteFailure</name>
    <message>
        <source>磁盘空间已满</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>文件超出了系统允许的大小</source>
        <translation>the file is larger than the system allows</translation>
    </message>
    <message>
        <source>没有访问权限</source>
        <translation>permission denied</translation>
    </message>
    <message>
        <source>磁盘或文件夹是只读的</source>
        <translation>the disk or folder is read-only</translation>
    </message>
    <message>
        <source>原因：%1</source>
        <translation>Reason: %1</translation>
    </message>
    <message>
        <source>目标不是普通文件</source>
        <translation>the target is not a regular file</translation>
    </message>
    <message>
        <source>文件或文件夹不存在</source>
        <translation>no such file or folder</translation>
    </message>
    <message>
        <source>路径中有一项不是文件夹</source>
        <translation>a part of the path is not a folder</translation>
    </message>
    <message>
        <source>目标是文件夹</source>
        <translation>the target is a folder</translation>
    </message>
    <message>
        <source>文件已存在</source>
        <translation>the file already exists</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>设置文件 %1 不是普通文件，已使用默认设置，更改不会保存</source>
        <translation>The settings file %1 is not a regular file: the default settings are used and changes are not kept</translation>
    </message>
    <message>
        <source>设置文件 %1 过大，已使用默认设置，更改不会保存</source>
        <translation>The settings file %1 is too large: the default settings are used and changes are not kept</translation>
    </message>
    <message>
        <source>设置文件 %1 过大，已移至 %2，已使用默认设置</source>
        <translation>The settings file %1 was too large and was moved to %2: the default settings are used</translation>
    </message>
    <message>
        <source>设置无法保存到 %1。本次运行中更改的设置（语言、打开文件的文件夹、手动辅助）在下次启动时不会保留。</source>
        <translation>The settings cannot be saved to %1. Settings changed in this run (language, folder of opened files, manual assist) are not kept for the next start.</translation>
    </message>
</context>
<context>
    <name>RollbackJournal</name>
    <message>
        <source>另一个程序正在保存此文件</source>
        <translation>another program is saving this file</translation>
    </message>
</context>
<context>
    <name>HeaderTextValidator</name>
    <message>
        <source>最多 %1 个字节（一个汉字占 2 个字节）</source>
        <translation>At most %1 bytes (a Chinese character takes 2)</translation>
    </message>
</context>
<context>
    <name>NumberValidator</name>
    <message>
        <source>可输入 %1 至 %2 的整数</source>
        <translation>Takes a whole number from %1 to %2</translation>
    </message>
    <message>
        <source>可输入 %1 至 %2 的数</source>
        <translation>Takes a number from %1 to %2</translation>
    </message>
    <message>
        <source>可输入不小于 %1 的整数</source>
        <translation>Takes a whole number of at least %1</translation>
    </message>
    <message>
        <source>可输入不小于 %1 的数</source>
        <translation>Takes a number of at least %1</translation>
    </message>
    <message>
        <source>可输入整数</source>
        <translation>Takes a whole number</translation>
    </message>
    <message>
        <source>可输入数字</source>
        <translation>Takes a number</translation>
    </message>
</context>
<context>
    <name>StrengthEditing</name>
    <message>
        <source>强度修正值 %1 现为修正量(MPa)，加在强度上</source>
        <translation>Strength correction %1 is now an addend in MPa</translation>
    </message>
    <message>
        <source>强度修正值 %1 现为修正系数，与强度相乘</source>
        <translation>Strength correction %1 is now a factor</translation>
    </message>
</context>
</TS>

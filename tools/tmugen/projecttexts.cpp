/*
 * Draws the project, party and date texts of a header from fixed tables and stores them through
 * the header's setters. Every draw takes one number from the caller's random source and stands in
 * its own statement, so a seed gives the same texts only while the order of the draws and the
 * table sizes stay as they are. Both dates and the contract year derive from one drawn pour date.
 */
#include "projecttexts.h"

#include "fileheader.h"
#include "randomsource.h"

#include <QDate>

#include <cstddef>

namespace {

const char *const ProjectNames[] = {
    "滨江新城综合管廊工程", "城北快速路高架桥工程", "临港物流园仓储中心", "沿河景观大桥新建工程",
    "第二人民医院门诊综合楼", "东湖污水处理厂提标改造工程", "高新区人才公寓二期", "环城南路跨河大桥",
};
const char *const SiteNames[] = {
    "主线桥3#墩", "匝道桥B12#墩", "1#楼桩基", "北岸引桥", "泵房基础", "综合楼承台", "南主塔基础",
};
const char *const MemberNames[] = {
    "3层KZ-5柱", "2层KL-8梁", "地下室剪力墙Q-2", "4层楼板B-3", "1层KZ-12柱", "屋面梁WKL-4",
};
const char *const TestingUnits[] = {
    "省建设工程质量检测中心", "市政工程检测有限公司", "岩土工程检测研究院", "城建工程质量检测站",
};
const char *const Testers[] = {"张伟", "王磊", "李静", "刘洋", "陈明", "赵敏", "杨帆", "周涛"};
const char *const DesignUnits[] = {"市政工程设计研究院", "城乡规划建筑设计院", "交通规划勘察设计院"};
const char *const BuildingContractors[] = {"第三建设工程有限公司", "路桥工程建设有限公司", "基础工程有限公司"};
const char *const Owners[] = {"城市建设投资有限公司", "新区开发建设管理中心", "交通投资集团有限公司"};
const char *const Supervisors[] = {"工程建设监理有限公司", "建设工程咨询监理有限公司"};
const char *const PilePrefixes[] = {"ZH-", "P", "Z", "SZ"};
const char *const MachineNames[] = {"非金属声波检测仪", "单孔声波检测仪", "超声回弹综合测强仪", "超声波测缝仪"};

// N comes from the table itself, so a new entry joins the draw without further changes, though it
// shifts what existing seeds pick.
template <std::size_t N>
QString pick(const char *const (&table)[N], RandomSource *random)
{
    return QString::fromUtf8(table[random->uniformInt(0, int(N) - 1)]);
}

QString dateText(const QDate &date)
{
    return date.toString(QStringLiteral("yyyy-M-d"));
}

// The number is drawn first for every kind; only the default branch draws again, for the prefix.
QString pointName(GeneratorOptions::Kind kind, RandomSource *random)
{
    const QString number = QString::number(random->uniformInt(1, 48));
    switch (kind) {
    case GeneratorOptions::SingleHole:
        return QStringLiteral("ZK-") + number;
    case GeneratorOptions::Strength:
        return QStringLiteral("GJ-") + number;
    default:
        return pick(PilePrefixes, random) + number;
    }
}

} // namespace

void ProjectTexts::fill(GeneratorOptions::Kind kind, RandomSource *random, FileHeader *header)
{
    header->setProjectName(pick(ProjectNames, random));
    header->setWorkName(kind == GeneratorOptions::Strength ? pick(MemberNames, random) : pick(SiteNames, random));
    header->setDetectUnit(pick(TestingUnits, random));
    header->setDetectName(pick(Testers, random));
    header->setPileNum(pointName(kind, random));
    const QDate pourDate = QDate(2023, 3, 1).addDays(random->uniformInt(0, 600));
    header->setPourDate(dateText(pourDate));
    // At least 28 days after the pour, so the test date cannot precede it.
    header->setDetectDate(dateText(pourDate.addDays(random->uniformInt(28, 90))));
    header->setDesignUnit(pick(DesignUnits, random));
    header->setWorkUnit(pick(BuildingContractors, random));
    // One draw serves both the build unit and the entrusting unit.
    const QString owner = pick(Owners, random);
    header->setBuildUnit(owner);
    header->setEntrustUnit(owner);
    header->setSupervisoryUnit(pick(Supervisors, random));
    header->setQualificationNum(QStringLiteral("建检字第%1号").arg(random->uniformInt(1000, 9999)));
    const int contract = random->uniformInt(1, 300);
    // The contract number is padded to three digits: 7 becomes 007.
    header->setContractNum(QStringLiteral("HT-%1-%2").arg(pourDate.year()).arg(contract, 3, 10, QLatin1Char('0')));
    // Indexed by the numeric value of the kind, so the table must follow the order of the enum.
    header->setMachineName(QString::fromUtf8(MachineNames[kind]));
}

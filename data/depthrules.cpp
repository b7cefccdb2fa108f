/*
 * Words the message on a damaged depth: slot 0 reads as point 1, 1234567 mm as 1234.567 m.
 */
#include "depthrules.h"

#include <QCoreApplication>

QString DepthDamage::text() const
{
    return QCoreApplication::translate("DepthRules", "第 %1 个测点的深度 %2 m 不合理（应在 %3 m 到 %4 m 之间）")
        .arg(slot + 1)
        .arg(depth / 1000.0, 0, 'f', 3)
        .arg(-DeepestPlausibleDepthMm / 1000)
        .arg(DeepestPlausibleDepthMm / 1000);
}

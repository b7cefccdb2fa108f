/*
 * Only hands on the parent; the signal needs no body here.
 */
#include "undocmdhelper.h"

UndocmdHelper::UndocmdHelper(QObject *parent)
    : QObject(parent)
{
}

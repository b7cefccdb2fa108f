/*
 * Looks up a user's name and groups in the user database, and separately decides from owner, group
 * and mode bits whether a user may write a file. The two steps share no state.
 */
#include "writeaccess.h"

#include <cerrno>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

namespace {

constexpr uid_t Superuser = 0;
// Far beyond any entry of a user database.
constexpr size_t MaxEntrySize = 1 << 20;

QVector<gid_t> groupsOf(const char *name, gid_t primary)
{
    // When 16 slots are too few, getgrouplist puts the needed number in count: a user in 40 groups
    // takes a second pass with 40.
    int count = 16;
    std::vector<gid_t> groups;
    for (;;) {
        groups.resize(size_t(count));
        const int wanted = count;
        if (::getgrouplist(name, primary, groups.data(), &count) >= 0)
            break;
        // count now holds the number needed; it never shrinks below what was offered.
        if (count <= wanted)
            return {primary};
    }
    return QVector<gid_t>(groups.cbegin(), groups.cbegin() + count);
}

} // namespace

bool WriteAccess::mayWrite(const User &user, const File &file)
{
    if (user.uid == Superuser || user.uid == file.owner)
        return true;
    // A group member is judged by the group bit alone: mode 0606 refuses him although others may
    // write.
    if (user.groups.contains(file.group))
        return file.mode & S_IWGRP;
    return file.mode & S_IWOTH;
}

WriteAccess::User WriteAccess::user(uid_t uid)
{
    User found;
    found.uid = uid;
    found.name = QString::number(uid);
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd *result = nullptr;
    int error = 0;
    while ((error = ::getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &result)) == ERANGE
           && buffer.size() < MaxEntrySize)
        buffer.resize(2 * buffer.size());
    // An unknown uid gives error 0 with a null result; found then keeps the number as its name.
    if (error != 0 || !result)
        return found;
    found.name = QString::fromLocal8Bit(entry.pw_name);
    found.groups = groupsOf(entry.pw_name, entry.pw_gid);
    return found;
}

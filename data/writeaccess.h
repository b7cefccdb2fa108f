#ifndef WRITEACCESS_H
#define WRITEACCESS_H

#include <QString>
#include <QVector>

#include <sys/types.h>

// Whether a user may write a file, judged as the system judges it from the
// file's owner, group and mode bits (access control lists aside): the
// superuser may write every file, the owner his own (he may always give
// himself the right), a member of the file's group by the group's bit, and
// any other user by the bit of the others.
class WriteAccess
{
public:
    struct User
    {
        uid_t uid = 0;
        QVector<gid_t> groups; // every group the user belongs to
        QString name;          // for the user to read: the login name, or the number
    };
    struct File
    {
        uid_t owner = 0;
        gid_t group = 0;
        mode_t mode = 0;
    };

    static bool mayWrite(const User &user, const File &file);
    // The user with the groups the user database gives him; a user it does
    // not know belongs to no group.
    static User user(uid_t uid);
};

#endif // WRITEACCESS_H

#ifndef RESTRICTEDCHILD_H
#define RESTRICTEDCHILD_H

#include <QByteArray>
#include <QFile>
#include <QString>

#include <functional>

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// Runs work in a child process bound by the permissions of files and folders.
// Root may write anything, so a child of root runs as another user; the
// folders on the way to the files must then let that user through. The
// child's answer comes back through a pipe; a child that could not run
// answers "no child".
namespace RestrictedChild {

constexpr uid_t OtherUser = 4242;

// The child of root runs as user, in group alone.
inline QByteArray run(const std::function<QByteArray()> &work, uid_t user = OtherUser, gid_t group = OtherUser)
{
    int channel[2];
    if (::pipe(channel) != 0)
        return QByteArrayLiteral("no child");
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(group) != 0 || ::setuid(user) != 0))
            ::_exit(2);
        const QByteArray answer = work();
        const bool sent = ::write(channel[1], answer.constData(), size_t(answer.size())) == answer.size();
        ::_exit(sent ? 0 : 1);
    }
    ::close(channel[1]);
    QByteArray answer;
    char buffer[4096];
    ssize_t read = 0;
    while (child > 0 && (read = ::read(channel[0], buffer, sizeof buffer)) > 0)
        answer.append(buffer, int(read));
    ::close(channel[0]);
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return QByteArrayLiteral("no child");
    return answer;
}

// A user of the user database other than root and his own group, of which
// the system counts him a member; false when there is none.
inline bool databaseUser(uid_t *user, gid_t *group)
{
    ::setpwent();
    const passwd *entry = ::getpwent();
    while (entry && entry->pw_uid == 0)
        entry = ::getpwent();
    if (entry) {
        *user = entry->pw_uid;
        *group = entry->pw_gid;
    }
    ::endpwent();
    return entry;
}

inline bool setMode(const QString &path, mode_t mode)
{
    return ::chmod(QFile::encodeName(path).constData(), mode) == 0;
}

} // namespace RestrictedChild

#endif // RESTRICTEDCHILD_H

#ifndef ENGLISHTRANSLATION_H
#define ENGLISHTRANSLATION_H

#include <QCoreApplication>
#include <QTranslator>

// The program's English translation, installed while the object lives when
// asked for (the resources must be registered).
class EnglishTranslation
{
public:
    explicit EnglishTranslation(bool wanted)
    {
        m_installed = wanted && m_translator.load(QStringLiteral(":/language/lan_en.qm"))
            && QCoreApplication::installTranslator(&m_translator);
        m_ready = !wanted || m_installed;
    }
    ~EnglishTranslation()
    {
        if (m_installed)
            QCoreApplication::removeTranslator(&m_translator);
    }
    EnglishTranslation(const EnglishTranslation &) = delete;
    EnglishTranslation &operator=(const EnglishTranslation &) = delete;

    // False when the translation was wanted and could not be installed.
    bool isReady() const { return m_ready; }

private:
    QTranslator m_translator;
    bool m_installed = false;
    bool m_ready = false;
};

#endif // ENGLISHTRANSLATION_H

// A process that loads Qt Core and writes one number with it: the start-up
// floor of any tool built on Qt Core, measured beside the tool and GNU
// units by scripts/bench-cli.py.
#include <QByteArray>
#include <QString>

#include <cstdio>

int main()
{
    const QByteArray text = QString::number(12.5 * 3.6, 'f', 2).toUtf8() + '\n';
    return std::fwrite(text.constData(), 1, static_cast<std::size_t>(text.size()), stdout)
            == static_cast<std::size_t>(text.size())
        ? 0
        : 1;
}

#pragma once

#include <QApplication>
#include <QRegion>

#include <map>

namespace morvel {

/// What a tap painted anew in the register's window.
struct Painting {
    double milliseconds = 0;          ///< spent painting and putting the picture on the screen, in any window
    double share = 0;                 ///< of the window's area
    std::map<QString, qint64> pixels; ///< by widget, as "class#name", when the meter names them
};

/// The bench's application: it also watches what is painted.
class PaintMeter : public QApplication {
public:
    PaintMeter(int& argc, char** argv);

    static PaintMeter& instance();

    /// From now on, for that window.
    void restart(QWidget* window);
    /// Which widgets were painted, too. It takes time, so the bench asks only when it traces.
    void nameWidgets(bool naming) { namingWidgets = naming; }
    Painting sinceRestart() const;

protected:
    bool notify(QObject* receiver, QEvent* event) override;

private:
    void note(QWidget* widget, const QRegion& region);

    QWidget* window = nullptr;
    int depth = 0;
    bool namingWidgets = false;
    Painting painting;
    QRegion painted;
};

} // namespace morvel

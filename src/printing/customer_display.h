#pragma once

#include <QString>

namespace morvel {

class Ports;
struct Services;

/// The two-line pole display. Without a port, or with a dead one, every call does nothing and reports nothing.
class CustomerDisplay {
public:
    CustomerDisplay(const Services& services, Ports& ports);

    /// A port was set when the program started. Those who lay out two lines or an article ask this first.
    bool isPresent() const;

    /// The characters per line in which callers lay their texts out.
    int intDisplayLen() const;

    /// The configured texts for the idle register, and after an interim or a paid bill.
    void showGreeting();
    void showFarewell();

    /// On the configured port, unless another is given.
    void ShowCustomerDisplayText(const QString& text, const QString& port = {});

    void ShowCustomerDisplay2Lines(const QString& first, const QString& second);

    /// The name, and below it the amount with the currency.
    void ShowCustomerDisplayArtikel(const QString& name, double amount);

private:
    QByteArray encoded(const QString& text) const;
    void show(const QByteArray& content, const QString& otherPort = {});

    const Services& services;
    Ports& ports;
};

} // namespace morvel

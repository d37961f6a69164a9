#include "vouchers_customers/customer_creation.h"

#include "core/db/transaction.h"
#include "core/services.h"

namespace morvel {

std::variant<Id, CustomerRefusal> createCustomer(const Services& services, const Customer& customer)
{
    if (customer.number.trimmed().isEmpty())
        return CustomerRefusal::NumberMissing;
    Transaction transaction(services.db);
    if (findCustomerByNumber(services.db, customer.number))
        return CustomerRefusal::NumberTaken;
    if (findCustomerByCard(services.db, customer.card))
        return CustomerRefusal::CardTaken;
    const Id id = insertCustomer(services, customer);
    WriteAuswertung(services, "Kunden speichern: " + customer.number);
    transaction.commit();
    return id;
}

} // namespace morvel

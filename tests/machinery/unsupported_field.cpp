// Must not compile, and must say why.

#include <qxservice/framework/schema.h>

class Unsupported : public qxservice::IData {
public:
    std::vector<float> ratios;

    QX_RECORD(Unsupported, 1)
};

QX_SCHEMA(Unsupported) { QX_FIELD(1, ratios); }

#include "punching/purn_nachweise.h"

#include "punching/purn_nachweis_ec2.h"
#include "punching/purn_norm.h"

PurnNachweisFn PurnNachweisFuer(int bemV) {
    switch (bemV) {
        case purn::kEc2:
        case purn::kEc2De:
        case purn::kEc2Fr:
        case purn::kEc2Uk:
            return &PurnaNachweisEc2;
        default:
            return nullptr;
    }
}

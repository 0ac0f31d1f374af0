#include "punching/purn_nachweise.h"

#include "punching/purn_din1045.h"
#include "punching/purn_din1045_1.h"
#include "punching/purn_nachweis_ec2.h"
#include "punching/purn_norm.h"
#include "punching/purn_sia262.h"

PurnNachweisFn PurnNachweisFuer(int bemV) {
    switch (bemV) {
        case purn::kDin1045:
            return &PurnaNachweisDin1045;
        case purn::kDin1045_1:
            return &PurnaNachweisDin1045_1;
        case purn::kSia262:
            return &PurnaNachweisSia262;
        case purn::kEc2:
        case purn::kEc2De:
        case purn::kEc2Fr:
        case purn::kEc2Uk:
            return &PurnaNachweisEc2;
        default:
            return nullptr;
    }
}

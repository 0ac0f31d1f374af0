; a 6 x 4 m field as the finite-element program logs it
(kpt-define 'p1 (0 0 0))
(kpt-define 'p2 (6 0 0))
(KPT-DEFINE 'p3 (6 -4 0))
(kpt-define 'p4 (0 -4 0))
(cv-define 'c1 'p1 'p2)
(cv-define 'c2 'p2 'p3)
(cv-discrete 'c3 'p3 'p4)
(cv-define 'c4 'p4 'p1)

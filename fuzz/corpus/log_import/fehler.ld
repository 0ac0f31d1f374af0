(kpt-define 'a (1e300 0 0))
(kpt-define 'b (nan 1 0))
(kpt-define 'c (0.00005 0.00005 0))
(kpt-define 'd (0 0 0))
(cv-define 'e 'c 'd)
(cv-define 'f 'c 'zz)
(kpt-define 'g (1 2

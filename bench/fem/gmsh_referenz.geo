// The fixed reference workload of the speed figures (bench/fem/eine_messung.sh): the 12.7 m square
// of the calculation benchmark meshed by Gmsh's own command line at 0.1 m with its frontal Delaunay
// (triangles, about 19,000 nodes). Its time in the same run says how fast the machine is just then.
lc = 0.1;
Point(1) = {0, 0, 0, lc};
Point(2) = {12.7, 0, 0, lc};
Point(3) = {12.7, 12.7, 0, lc};
Point(4) = {0, 12.7, 0, lc};
Line(1) = {1, 2};
Line(2) = {2, 3};
Line(3) = {3, 4};
Line(4) = {4, 1};
Curve Loop(1) = {1, 2, 3, 4};
Plane Surface(1) = {1};
Mesh.Algorithm = 6;
